/*
 * Reads the command line and the value of XSCREENSAVER_WINDOW into a placement, or into an error
 * text for the caller. The scan returns at the first window-id option, while a root switch is only
 * remembered until the other two sources have had their turn. Ids from either source go through
 * one parser, so both accept the same forms.
 */
#include "saver_placement.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace veltra {

namespace {

// An X window id as screen savers write it: decimal, or hexadecimal after 0x or 0X.
std::optional<uint32_t> WindowId(std::string_view text) {
    int base = 10;
    // A bare 0x stays in base 10, so parsing stops at the x and the id is refused.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, base);
    // The whole text must be used up: 12ab stops after 12 and is refused. 0x100000000 overflows 32
    // bits and sets an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || id == 0)
        return std::nullopt;
    return id;
}

std::variant<SaverPlacement, std::string> InForeignWindow(std::string_view text, std::string_view from) {
    if (const auto id = WindowId(text)) return SaverPlacement{SaverPlacement::Kind::ForeignWindow, *id};
    return std::string(from) + " is not a window id: \"" + std::string(text) + "\"";
}

}  // namespace

std::variant<SaverPlacement, std::string> PlacementOf(int argc, const char* const* argv,
                                                      const char* xscreensaverWindow) {
    bool root = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--window-id" || argument == "-window-id") {
            if (i + 1 == argc) return std::string(argument) + " needs a window id";
            return InForeignWindow(argv[i + 1], argument);
        }
        root = root || argument == "-root" || argument == "--root";
    }
    // An empty value counts as unset, not as a bad id.
    if (xscreensaverWindow && *xscreensaverWindow)
        return InForeignWindow(xscreensaverWindow, "XSCREENSAVER_WINDOW");
    if (root) return SaverPlacement{SaverPlacement::Kind::RootWindow};
    return SaverPlacement{};
}

}  // namespace veltra
