#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace veltra {

// Where the saver draws: its own window over the whole screen, or a foreign
// window, one that another program made and hands it (a screen saver such as
// XScreenSaver or mate-screensaver), or the screen's root window. In a foreign
// window input and the pointer are that program's, and it ends the saver itself.
struct SaverPlacement {
    enum class Kind { OwnWindow, ForeignWindow, RootWindow };
    Kind kind = Kind::OwnWindow;
    uint32_t window = 0;  // for ForeignWindow
    friend bool operator==(const SaverPlacement&, const SaverPlacement&) = default;
};

// The placement that the arguments and XSCREENSAVER_WINDOW ask for:
// `--window-id ID` or `-window-id ID` (decimal, or hexadecimal after 0x), else
// the window that XSCREENSAVER_WINDOW names (`xscreensaverWindow`, its value,
// null when unset), else the root window for `-root` or `--root`, else the
// saver's own window.
// A window id that is no number, or 0, is an error, and its text says which.
std::variant<SaverPlacement, std::string> PlacementOf(int argc, const char* const* argv,
                                                      const char* xscreensaverWindow);

}  // namespace veltra
