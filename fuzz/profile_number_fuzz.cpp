// Any text through the settings number syntax: no crash and no undefined
// behaviour (the build runs the sanitizers), every decimal integer reads back
// as itself, and "0x" in front means exactly what "$" does.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "profile_number.h"

using veltra::ParseProfileNumber;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto number = ParseProfileNumber(text);

    if (number && ParseProfileNumber(std::to_string(*number)) != number) std::abort();

    if (text.starts_with("0x") || text.starts_with("0X")) {
        if (ParseProfileNumber("$" + std::string(text.substr(2))) != number) std::abort();
    }
    return 0;
}
