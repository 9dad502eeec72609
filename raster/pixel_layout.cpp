#include "pixel_layout.h"


namespace veltra {

namespace {

// An 8-bit channel value in `channel`'s place. A narrower channel keeps the
// top bits; a wider one repeats them below, so that 255 becomes all ones.
uint32_t Placed(uint32_t value, PixelLayout::Channel channel) {
    const uint32_t scaled = channel.bits <= 8
                                ? value >> (8 - channel.bits)
                                : value << (channel.bits - 8) | value >> (16 - channel.bits);
    return scaled << channel.shift;
}

}  // namespace

uint32_t PixelLayout::ValueOf(uint32_t color) const {
    return alwaysSet | Placed(color & 0xFF, red) | Placed((color >> 8) & 0xFF, green) |
           Placed((color >> 16) & 0xFF, blue);
}

}  // namespace veltra
