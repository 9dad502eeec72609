// Any command-line text through the first-argument rule, checked against the
// rule itself: only bytes of value 1 to 32 come before the argument, the
// argument is a run of bytes above 32 ending at the next byte of 32 or less
// (0 included) or at the end, and the mode is the configuration exactly when
// the argument's second byte is c or C.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "first_argument.h"

namespace {

bool Separates(char c) { return static_cast<unsigned char>(c) <= 32; }

void Check(bool rule) {
    if (!rule) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltra;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view argument = FirstArgument(text);

    // The argument is a view into the text.
    const std::size_t begin = static_cast<std::size_t>(argument.data() - text.data());
    Check(begin <= text.size() && argument.size() <= text.size() - begin);
    for (std::size_t i = 0; i < begin; ++i) Check(text[i] != '\0' && Separates(text[i]));
    for (const char c : argument) Check(!Separates(c));
    const std::size_t end = begin + argument.size();
    Check(end == text.size() || Separates(text[end]));
    // Nothing to skip is left in front of an empty argument, but the end or a 0.
    if (argument.empty()) Check(begin == text.size() || text[begin] == '\0');

    const std::string switchText = SwitchText(argument);
    Check(switchText.size() == 2);
    for (std::size_t i = 0; i < 2; ++i)
        Check(switchText[i] == (i < argument.size() ? argument[i] : ' '));
    const bool configuration = argument.size() >= 2 && (argument[1] == 'c' || argument[1] == 'C');
    Check((ModeOf(switchText) == StartMode::Configuration) == configuration);
    return 0;
}
