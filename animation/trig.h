#pragma once

#include <cstdint>

namespace veltra {

// Sine and cosine of a byte angle (1/256 turn per step) as a unit value:
// -128 to 128 standing for -1 to 1, read from the quarter-wave SineTable.
int16_t ISin(uint8_t angle);
int16_t ICos(uint8_t angle);

}  // namespace veltra
