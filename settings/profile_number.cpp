#include "profile_number.h"

#include <algorithm>
#include <string>

namespace veltra {
namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The digits after the "$"; every digit must be one and the value must fit 32 bits.
std::optional<uint32_t> ParseHexDigits(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
        if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

// The magnitude of a decimal number, refused as soon as it passes 2^31, the
// largest a negative number can have.
std::optional<uint64_t> ParseDecimalDigits(std::string_view digits) {
    constexpr uint64_t kLargestMagnitude = uint64_t{1} << 31;
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kLargestMagnitude) return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int32_t> ParseProfileNumber(std::string_view text) {
    // Only the text's very first two characters can be "0x": " 0x10" and "-0x10" are refused.
    std::string spelled(text);
    if (spelled.size() >= 2 && spelled[0] == '0' && (spelled[1] == 'x' || spelled[1] == 'X')) {
        spelled.replace(0, 2, "$");
    }
    std::string_view rest = spelled;
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));

    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    if (!rest.empty() && rest.front() == '$') {
        const auto bits = ParseHexDigits(rest.substr(1));
        if (!bits) return std::nullopt;
        // Negation modulo 2^32, so that -$80000000 is the smallest integer, not an overflow.
        return static_cast<int32_t>(negative ? 0u - *bits : *bits);
    }

    const auto magnitude = ParseDecimalDigits(rest);
    if (!magnitude) return std::nullopt;
    const int64_t value = negative ? -static_cast<int64_t>(*magnitude) : *magnitude;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace veltra
