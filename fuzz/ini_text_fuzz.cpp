// Any settings file text and any run of writes to it, through the INI text
// reader and writer that the profile file stands on: reads never crash, a key
// reads back what was last written to it, every other key reads as before, one
// pass for all keys finds what a pass for each finds, and each write changes at
// most the bytes within one line (a value) or inserts new lines, so that every
// line no write touched stays as it was, byte for byte, and does so inside the
// text's own buffer when given the room it asks for.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "ini_text_shortcuts.h"
#include "ini_text.h"
#include "profile_number.h"

namespace {

using veltra::FindIniValue;

// Spellings that differ only in case name the same section or key.
constexpr std::array<std::string_view, 4> kSections = {"VELTRA", "veltra", "Other", "a b"};
constexpr std::array<std::string_view, 5> kKeys = {"dx", "DX", "Speed", "Interval", "a b"};

std::string Lower(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

using Name = std::pair<std::string, std::string>;  // section and key, lower case

void Check(bool rule) {
    if (!rule) std::abort();
}

// The write from `before` to `after` replaced bytes within one line at most.
void CheckOnlyOneLineChanged(std::string_view before, std::string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::string_view removed = before.substr(prefix, before.size() - suffix - prefix);
    Check(removed.find('\n') == std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::string text = input.ConsumeRandomLengthString(4096);

    // What every known name reads as, kept up to date with each write.
    std::map<Name, std::string> expected;
    for (const auto section : kSections)
        for (const auto key : kKeys)
            expected.try_emplace({Lower(section), Lower(key)}, FindIniValue(text, section, key));

    // A dozen writes reach every case of the writer; more would only slow the search.
    for (int write = 0; write < 12 && input.remaining_bytes() > 0; ++write) {
        const auto section = input.PickValueInArray(kSections);
        const auto key = input.PickValueInArray(kKeys);
        const int32_t value = input.ConsumeIntegral<int32_t>();

        const std::string digits = std::to_string(value);
        std::string written;
        written.reserve(text.size() + veltra::MostBytesSetIniValueAdds(section, key, digits));
        written = text;
        const char* buffer = written.data();
        veltra::SetIniValue(written, section, key, digits);
        Check(written.data() == buffer);
        CheckOnlyOneLineChanged(text, written);
        text = written;
        expected[{Lower(section), Lower(key)}] = digits;

        Check(veltra::ParseProfileNumber(FindIniValue(text, section, key)) == value);
        for (const auto& [name, value] : expected)
            Check(FindIniValue(text, name.first, name.second) == value);
    }
    for (const auto section : kSections) {
        const auto found = veltra::FindIniValues(text, section, kKeys);
        for (std::size_t i = 0; i < kKeys.size(); ++i)
            Check(found[i] == expected[{Lower(section), Lower(kKeys[i])}]);
    }
    return 0;
}
