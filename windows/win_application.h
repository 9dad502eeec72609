#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "tick_source.h"
#include "win32.h"

namespace veltra {

// The program's application object on Windows: its title, the frame handler
// and the message loop that runs it, and the default error report. The one
// form of a run posts the quit message when its window goes, which ends the
// loop.
class WinApplication {
public:
    // Draws one frame and returns the tick at which the next one is due.
    using FrameHandler = std::function<uint32_t()>;

    void SetTitle(std::wstring title) { title_ = std::move(title); }
    // The loop runs `frame` as soon as it starts, then each time `ticks`
    // reaches the tick the last run returned, waiting for messages in between.
    void SetOnFrame(FrameHandler frame, TickSource& ticks) {
        frame_ = std::move(frame);
        ticks_ = &ticks;
        frameDue_ = ticks.GetTickCount();
    }
    // A window whose keys move the focus between its controls (Tab and the
    // like), as in a dialog.
    void SetDialogWindow(HWND window) { dialogWindow_ = window; }

    // Shows the main form and handles messages until the quit message; returns
    // the exit code it carries, 0.
    int Run(HWND mainForm);

    // The default error report: a message box with a stop icon, captioned with
    // the title, the error's message followed by "。", one OK button, owned by
    // `owner` (or by nobody).
    void HandleException(const std::exception& error, HWND owner);

    // Runs an event handler of the window `owner`; whatever it throws goes to
    // HandleException.
    template <class F>
    void RunGuarded(HWND owner, F&& handler) {
        try {
            std::forward<F>(handler)();
        } catch (const std::exception& error) {
            HandleException(error, owner);
        }
    }

private:
    std::wstring title_;
    FrameHandler frame_;
    TickSource* ticks_ = nullptr;
    uint32_t frameDue_ = 0;
    HWND dialogWindow_ = nullptr;
};

}  // namespace veltra
