/*
 * Reads the window handle and the preview request out of a screen saver's command line.
 */
#include "switch_window.h"

#include <charconv>
#include <cstdint>

#include "first_argument.h"

namespace veltra {

std::optional<HWND> SwitchHandle(std::string_view commandLine) {
    const std::string_view first = FirstArgument(commandLine);
    const std::size_t colon = first.find(':');
    std::string_view number;
    if (colon != std::string_view::npos) {
        number = first.substr(colon + 1);
    } else {
        // `first` is a view into commandLine, so the pointer difference is the offset just past
        // it: 2 for "/p 1234", which leaves " 1234" to search.
        const std::size_t rest = static_cast<std::size_t>(first.data() + first.size() - commandLine.data());
        number = FirstArgument(commandLine.substr(rest));
    }
    std::uintptr_t handle = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), handle);
    // The whole text must be a number that fits a pointer: "", "12x" and an overflow give none,
    // while "0" gives a null handle that counts as named.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return reinterpret_cast<HWND>(handle);
}

HWND SwitchWindow(std::string_view commandLine) {
    const HWND named = SwitchHandle(commandLine).value_or(nullptr);
    return IsWindow(named) ? named : nullptr;
}

bool AsksForPreview(std::string_view commandLine) {
    const std::string switchText = SwitchText(FirstArgument(commandLine));
    return switchText[1] == 'P' || switchText[1] == 'p';
}

}  // namespace veltra
