#pragma once

#include <QImage>
#include <cstdint>
#include <optional>

namespace veltra {

// How one pixel of an image holds a colour, for images whose pixels are 16- or
// 32-bit integers: where the top bits of each channel go, and the bits that
// every pixel has set (an opaque alpha, or the padding a format keeps set).
struct PixelLayout {
    struct Channel {
        int shift, bits;
    };
    int bytes;  // 2 or 4
    Channel red, green, blue;
    uint32_t alwaysSet;

    // The pixel that shows a colour laid out 0x00BBGGRR, as Qt itself would
    // store it in an image of this layout.
    uint32_t ValueOf(uint32_t color) const;
};

// The layout of the pixels of an image of `format`, for every format of Qt's
// backing store on an X display deeper than 8 bits; nothing for any other.
std::optional<PixelLayout> PixelLayoutOf(QImage::Format format);

}  // namespace veltra
