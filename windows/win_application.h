#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "win32.h"

namespace veltra {

// The program's application object on Windows: its title, the idle hook and
// the message loop that calls it, and the default error report. The one form
// of a run posts the quit message when its window goes, which ends the loop.
class WinApplication {
public:
    // Called whenever no message is waiting; `done` comes in true, and a
    // handler that leaves it false is called again without the loop sleeping.
    using IdleHandler = std::function<void(bool& done)>;

    void SetTitle(std::wstring title) { title_ = std::move(title); }
    void SetOnIdle(IdleHandler handler) { onIdle_ = std::move(handler); }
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
    IdleHandler onIdle_;
    HWND dialogWindow_ = nullptr;
};

}  // namespace veltra
