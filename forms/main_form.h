#pragma once

#include <cstdint>

#include "animation_state.h"
#include "saver_window_host.h"
#include "sys_command.h"
#include "tick_source.h"

namespace veltra {

// The saver window's behaviour, the same on every window system: its creation,
// one frame per idle call, and what ends it. The animation state is its own
// fields; the window it runs in is its host's.
class TMainForm : public AnimationState {
public:
    TMainForm(SaverWindowHost& window, TickSource& ticks);

    // Reads the settings, centres the solid on the screen, hides the pointer,
    // takes the start tick and installs AppIdle as the idle handler.
    void FormCreate();
    void FormClick();
    void FormKeyDown();
    // Closes only more than 1000 ms after creation: the movements of the first
    // second are the window appearing under the pointer.
    void FormMouseMove();
    void FormDestroy();
    // One frame: the colour, the step, the frame shown, the wait; never done.
    void AppIdle(bool& done);
    // Swallows the command that asks for a screen saver, passes on every other.
    void WMSysCommand(SysCommandMessage& message);

    const AnimationState& State() const { return *this; }

private:
    SaverWindowHost& window_;
    TickSource& ticks_;
};

}  // namespace veltra
