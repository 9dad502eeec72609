#pragma once

#include <QRect>
#include <QSize>

namespace veltra {

// What the saver window needs of the screen it covers: where the screen lies in
// logical pixels, and how many device pixels make one logical pixel.
struct ScreenShape {
    QRect geometry;
    qreal devicePixelRatio = 1;

    QSize DeviceSize() const { return (QSizeF(geometry.size()) * devicePixelRatio).toSize(); }
};

// The primary screen as it stands; empty when there is none.
ScreenShape PrimaryScreenShape();

}  // namespace veltra
