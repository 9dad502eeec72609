/*
 * Turns what a compositor tells of an output into device pixels: the turned mode is the size, and
 * the scale found from it places the output on the desktop.
 */
#include "output_geometry.h"

#include <cmath>

namespace veltra {

QSize OutputGeometry::DeviceSize() const {
    // Transforms 1, 3, 5 and 7 turn the panel a quarter turn (5 and 7 flipped too).
    return transform % 2 == 1 ? mode.transposed() : mode;
}

double OutputGeometry::Scale() const {
    // Both widths are turned ones: a 1280x720 panel turned to 720 wide, over a logical 360, gives
    // 2.
    if (logicalSize && logicalSize->width() > 0 && !mode.isEmpty())
        return static_cast<double>(DeviceSize().width()) / logicalSize->width();
    return integerScale > 0 ? integerScale : 1;
}

QRect OutputGeometry::DeviceRect() const {
    const double scale = Scale();
    return QRect(QPoint(static_cast<int>(std::lround(position.x() * scale)),
                        static_cast<int>(std::lround(position.y() * scale))),
                 DeviceSize());
}

QSize DeviceSizeAt(QSize logical, double scale) {
    return QSize(static_cast<int>(std::lround(logical.width() * scale)),
                 static_cast<int>(std::lround(logical.height() * scale)));
}

}  // namespace veltra
