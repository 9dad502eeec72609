#pragma once

#include <cstdint>

namespace veltra {

// How one pixel holds a colour, for pixels that are 16- or 32-bit integers:
// where the top bits of each channel go, and the bits that every pixel has set
// (an opaque alpha, or padding that the layout keeps set).
struct PixelLayout {
    struct Channel {
        int shift, bits;
    };
    int bytes;  // 2 or 4
    Channel red, green, blue;
    uint32_t alwaysSet;

    // The pixel that shows a colour laid out 0x00BBGGRR.
    uint32_t ValueOf(uint32_t color) const;
};

// The layouts a canvas writes, named by the integer a pixel is, top bits
// first; x is a bit that every pixel has set.
inline constexpr PixelLayout kXrgb8888{4, {16, 8}, {8, 8}, {0, 8}, 0xFF000000};
inline constexpr PixelLayout kXbgr8888{4, {0, 8}, {8, 8}, {16, 8}, 0xFF000000};
inline constexpr PixelLayout kRgbx8888{4, {24, 8}, {16, 8}, {8, 8}, 0x000000FF};
inline constexpr PixelLayout kXrgb2101010{4, {20, 10}, {10, 10}, {0, 10}, 0xC0000000};
inline constexpr PixelLayout kXbgr2101010{4, {0, 10}, {10, 10}, {20, 10}, 0xC0000000};
inline constexpr PixelLayout kRgb565{2, {11, 5}, {5, 6}, {0, 5}, 0};
// Five bits a channel; the top bit is left clear.
inline constexpr PixelLayout kRgb555{2, {10, 5}, {5, 5}, {0, 5}, 0};

}  // namespace veltra
