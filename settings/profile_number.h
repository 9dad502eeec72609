#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace veltra {

// Reads a settings value: "0x" or "0X" as the
// first two characters stands for "$"; then leading spaces (not tabs), one
// optional sign, and either decimal digits or "$" and hexadecimal digits, with
// nothing after the last digit. A decimal number must fit a signed 32-bit
// integer with its sign; a hexadecimal one may have at most 32 significant
// bits, read as two's complement and negated by a leading "-". Anything else
// is no number, and the caller falls back to its default.
std::optional<int32_t> ParseProfileNumber(std::string_view text);

}  // namespace veltra
