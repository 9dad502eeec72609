#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace veltra {

// Where the saver draws: its own window over the whole screen, or a window that
// a screen-saver host hands it. In a host's window the host owns input and the
// pointer and ends the program itself.
struct SaverPlacement {
    enum class Kind { OwnWindow, HostWindow, RootWindow };
    Kind kind = Kind::OwnWindow;
    uint32_t window = 0;  // the host's window, for HostWindow
    friend bool operator==(const SaverPlacement&, const SaverPlacement&) = default;
};

// The placement that the arguments and the host's variable ask for:
// `--window-id ID` or `-window-id ID` (decimal, or hexadecimal after 0x), else
// the window that XSCREENSAVER_WINDOW names (`hostVariable`, null when unset),
// else the root window for `-root` or `--root`, else the saver's own window.
// A window id that is no number, or 0, is an error, and its text says which.
std::variant<SaverPlacement, std::string> PlacementOf(int argc, const char* const* argv,
                                                      const char* hostVariable);

}  // namespace veltra
