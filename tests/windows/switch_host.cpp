// A stand-in for Windows' screen-saver settings under Wine: a window "Switch
// host" that starts veltra.scr with a switch naming the window's handle, as
// the settings page does for its preview ("/p %u") and its settings button
// ("/c:%u"). It closes its window once the file CLOSE_WHEN appears (a key
// would have to reach it through Wine's keyboard focus), and before it starts
// veltra.scr when the file is there already, as a settings page closed as soon
// as it opened leaves a handle that is no window any more. Once veltra.scr's
// dialog appears, prints whether the host's window owns it and is disabled,
// and once the dialog closed whether the host is enabled again. When the file
// CLOSE_WHEN.resize appears, its window grows; it prints its size and a
// preview's in it every tenth of a second. Exits with veltra.scr's exit code.
//
//   switch_host VELTRA_SCR SWITCH_FORMAT CLOSE_WHEN
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

HWND host;
const char* closeWhen;
std::string resizeWhen;  // CLOSE_WHEN and ".resize": the host's window grows
bool ownerTold = false;
bool closedTold = false;
bool resized = false;

LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_TIMER: {
        if (GetFileAttributesA(closeWhen) != INVALID_FILE_ATTRIBUTES) {
            DestroyWindow(window);
            return 0;
        }
        const HWND dialog = FindWindowW(L"VeltraConfForm", nullptr);
        if (dialog && !ownerTold) {
            std::printf(GetWindow(dialog, GW_OWNER) == host ? "owned" : "not owned");
            std::printf(IsWindowEnabled(host) ? ", the host enabled\n" : ", the host disabled\n");
            std::fflush(stdout);
            ownerTold = true;
        } else if (!dialog && ownerTold && !closedTold) {
            std::printf(IsWindowEnabled(host) ? "closed, the host enabled\n" : "closed, the host disabled\n");
            std::fflush(stdout);
            closedTold = true;
        }
        if (!resized && GetFileAttributesA(resizeWhen.c_str()) != INVALID_FILE_ATTRIBUTES) {
            SetWindowPos(window, nullptr, 0, 0, 480, 380, SWP_NOMOVE | SWP_NOZORDER);
            resized = true;
        }
        if (const HWND preview = FindWindowExW(window, nullptr, L"VeltraMainForm", nullptr)) {
            RECT area, shown;
            GetClientRect(window, &area);
            GetClientRect(preview, &shown);
            std::printf("host %ldx%ld, preview %ldx%ld\n", area.right, area.bottom, shown.right, shown.bottom);
            std::fflush(stdout);
        }
        return 0;
    }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: switch_host VELTRA_SCR SWITCH_FORMAT CLOSE_WHEN\n");
        return 2;
    }
    closeWhen = argv[3];
    resizeWhen = std::string(closeWhen) + ".resize";
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = HostProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_GRAYTEXT + 1);
    windowClass.lpszClassName = L"SwitchHost";
    RegisterClassW(&windowClass);
    host = CreateWindowW(L"SwitchHost", L"Switch host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                         320, 240, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetTimer(host, 1, 100, nullptr);
    if (GetFileAttributesA(closeWhen) != INVALID_FILE_ATTRIBUTES) DestroyWindow(host);

    char switchText[64];
    std::snprintf(switchText, sizeof switchText, argv[2],
                  static_cast<unsigned>(reinterpret_cast<UINT_PTR>(host)));
    std::string commandLine = std::string("\"") + argv[1] + "\" " + switchText;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        std::fprintf(stderr, "switch_host: cannot start %s\n", commandLine.c_str());
        return 2;
    }

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Waits for veltra.scr with the messages still handled, as a settings page
    // does: ending a child window of another program's may need a word with
    // this thread.
    const DWORD deadline = GetTickCount() + 30000;
    for (;;) {
        const DWORD left = deadline - GetTickCount();
        if (static_cast<LONG>(left) <= 0) {
            std::fprintf(stderr, "switch_host: veltra.scr did not end with the host's window\n");
            return 3;
        }
        const DWORD woken = MsgWaitForMultipleObjects(1, &started.hProcess, FALSE, left, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0) break;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    DWORD code = 0;
    GetExitCodeProcess(started.hProcess, &code);
    return static_cast<int>(code);
}
