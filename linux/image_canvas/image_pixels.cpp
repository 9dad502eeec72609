#include "image_pixels.h"

namespace veltra {

std::optional<PixelLayout> PixelLayoutOf(QImage::Format format) {
    switch (format) {
        // Depth 24, and 32; the alpha of a pixel drawn here is always opaque,
        // so premultiplied or not makes no difference.
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return kXrgb8888;
        // Depth 24 and 32 with the channels the other way round: bytes in the
        // order red, green, blue, alpha, whichever way the processor reads them.
        case QImage::Format_RGBX8888:
        case QImage::Format_RGBA8888:
        case QImage::Format_RGBA8888_Premultiplied:
            return Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? kXbgr8888 : kRgbx8888;
        // Depth 30: ten bits a channel, red on top or blue on top.
        case QImage::Format_RGB30:
        case QImage::Format_A2RGB30_Premultiplied:
            return kXrgb2101010;
        case QImage::Format_BGR30:
        case QImage::Format_A2BGR30_Premultiplied:
            return kXbgr2101010;
        // Depths 16 and 15.
        case QImage::Format_RGB16:
            return kRgb565;
        case QImage::Format_RGB555:
            return kRgb555;
        default:
            return std::nullopt;
    }
}

}  // namespace veltra
