#pragma once

#include <cstdint>
#include <optional>

#include "animation_state.h"
#include "saver_input.h"
#include "saver_window_host.h"
#include "sys_command.h"
#include "tick_source.h"

namespace veltra {

// The saver window's behaviour, the same on every window system: its creation,
// one frame per idle call, and what ends it: any key, a click of the left
// button, a movement of the pointer more than 1000 ms after creation. The
// animation state is its own fields; the window it runs in is its host's,
// which reports its raw input here.
class TMainForm : public AnimationState {
public:
    TMainForm(SaverWindowHost& window, TickSource& ticks);

    // Reads the settings, centres the solid on the screen, hides the pointer,
    // takes the start tick and installs AppIdle as the frame handler.
    void FormCreate();
    // Any key going down, ordinary or system (Alt), with any shift state.
    void FormKeyDown();
    void FormDestroy();
    // One frame: the colour, the step, the frame shown. Returns the tick at
    // which the next frame is due: Speed milliseconds after this one was shown.
    uint32_t AppIdle();
    // Swallows the command that asks for a screen saver to start, with the
    // result 0, and returns true. Returns false for every other command, which
    // the host hands unchanged to its window system's own handling. Only
    // Windows has such commands.
    bool WMSysCommand(SysCommandMessage& message);

    // The mouse as the window system reports it, turned into FormClick and
    // FormMouseMove. A key needs no turning: the host calls FormKeyDown.
    void ButtonDown(MouseButton button);
    // `overWindow`: released over the window's client area.
    void ButtonUp(MouseButton button, bool overWindow);
    // The pointer seen at `at`. Window systems also report the pointer where
    // it already was (a window appearing under it, a button about to be
    // reported), so only a change of position is a movement. The first
    // position reported is only remembered: a host that knows where the
    // pointer stands when the window is made reports it then.
    void PointerAt(PointerPosition at);

    const AnimationState& State() const { return *this; }

private:
    // A click is the left button pressed on the window and released over it.
    void FormClick();
    // Closes only more than 1000 ms after creation: the movements of the first
    // second are the window appearing under the pointer.
    void FormMouseMove();

    SaverWindowHost& window_;
    TickSource& ticks_;
    bool leftPressed_ = false;  // on the window, and not yet released
    std::optional<PointerPosition> pointer_;  // where the pointer was last seen
};

}  // namespace veltra
