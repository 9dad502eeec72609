/*
 * Alternates between emptying the message queue and running a due frame, sleeping in between, and
 * shows errors in a message box.
 */
#include "win_application.h"

#include "wide_text.h"

namespace veltra {

int WinApplication::Run(HWND mainForm) {
    ShowWindow(mainForm, SW_SHOW);
    UpdateWindow(mainForm);
    MSG message;
    for (;;) {
        // Input, paints and closes are handled here, between two frames,
        // never during one.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
            if (dialogWindow_ && IsDialogMessageW(dialogWindow_, &message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // SetOnFrame sets ticks_ along with the handler, so without one ticks_ is null and must
        // not be reached below.
        if (!frame_) {
            WaitMessage();
            continue;
        }
        const int32_t wait = MillisecondsUntil(frameDue_, ticks_->GetTickCount());
        // MWMO_INPUTAVAILABLE wakes the wait also for input already seen but not removed, as after
        // a frame's GetQueueStatus; otherwise it could sit until the next frame.
        if (wait == 0)
            RunGuarded(mainForm, [&] { frameDue_ = frame_(); });
        else
            MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(wait), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

void WinApplication::HandleException(const std::exception& error, HWND owner) {
    const std::wstring text = WideText(error.what()) + L"。";
    MessageBoxW(owner, text.c_str(), title_.c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace veltra
