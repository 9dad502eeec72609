#pragma once

#include <QImage>
#include <optional>

#include "pixel_layout.h"

namespace veltra {

// The layout of the pixels of a QImage of `format`, for every format of Qt's
// backing store on an X display deeper than 8 bits; nothing for any other.
std::optional<PixelLayout> PixelLayoutOf(QImage::Format format);

}  // namespace veltra
