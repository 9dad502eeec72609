#include "trig.h"

#include "solid_tables.h"

namespace veltra {

int16_t ISin(uint8_t angle) {
    int a = angle;
    if (a < 128) {
        if (a > 64) a = 128 - a;
        return SineTable[a];
    }
    a = 256 - a;  // 1 to 128: the mirror image below the axis
    if (a > 64) a = 128 - a;
    return static_cast<int16_t>(-SineTable[a]);
}

int16_t ICos(uint8_t angle) {
    return ISin(static_cast<uint8_t>(64 - angle));
}

}  // namespace veltra
