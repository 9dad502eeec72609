#pragma once

#include <cstdint>

namespace veltra {

// The system command that asks for the screen saver to start; the low four
// bits of a command word belong to the window system and are masked off
// before comparing.
enum SystemCommand : uint16_t {
    SC_SCREENSAVE = 0xF140,
};

// A system command message: the command word, the pointer's position when it
// was given, and the result that the handler hands back.
struct SysCommandMessage {
    uint16_t CmdType = 0;
    int16_t XPos = 0;
    int16_t YPos = 0;
    int32_t Result = 0;
};

}  // namespace veltra
