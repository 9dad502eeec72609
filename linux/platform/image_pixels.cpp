#include "image_pixels.h"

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

std::optional<PixelLayout> PixelLayoutOf(QImage::Format format) {
    switch (format) {
        // Depth 24, and 32; the alpha of a pixel drawn here is always opaque,
        // so premultiplied or not makes no difference.
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return PixelLayout{4, {16, 8}, {8, 8}, {0, 8}, 0xFF000000};
        // Depth 24 and 32 with the channels the other way round: bytes in the
        // order red, green, blue, alpha, whichever way the processor reads them.
        case QImage::Format_RGBX8888:
        case QImage::Format_RGBA8888:
        case QImage::Format_RGBA8888_Premultiplied:
            return Q_BYTE_ORDER == Q_LITTLE_ENDIAN
                       ? PixelLayout{4, {0, 8}, {8, 8}, {16, 8}, 0xFF000000}
                       : PixelLayout{4, {24, 8}, {16, 8}, {8, 8}, 0x000000FF};
        // Depth 30: ten bits a channel, red on top or blue on top.
        case QImage::Format_RGB30:
        case QImage::Format_A2RGB30_Premultiplied:
            return PixelLayout{4, {20, 10}, {10, 10}, {0, 10}, 0xC0000000};
        case QImage::Format_BGR30:
        case QImage::Format_A2BGR30_Premultiplied:
            return PixelLayout{4, {0, 10}, {10, 10}, {20, 10}, 0xC0000000};
        // Depths 16 and 15.
        case QImage::Format_RGB16:
            return PixelLayout{2, {11, 5}, {5, 6}, {0, 5}, 0};
        case QImage::Format_RGB555:
            return PixelLayout{2, {10, 5}, {5, 5}, {0, 5}, 0};
        default:
            return std::nullopt;
    }
}

}  // namespace veltra
