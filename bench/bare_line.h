#pragma once

#include <QImage>
#include <cstdlib>

namespace veltra {

// The floor of the canvas's cost: the same 8-connected walk from the start
// towards the end, end pixel left out, written straight into the scan lines,
// with nothing else around it (no surface interface, no bounds checks, no
// touched rectangle), with the canvas's rule for ties. Only for lines known to
// lie inside the image.
inline void BareLine(QImage& image, QRgb color, int x0, int y0, int x1, int y1) {
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int spanX = std::abs(x1 - x0), stepX = x0 < x1 ? 1 : -1;
    const int spanY = -std::abs(y1 - y0), stepY = y0 < y1 ? 1 : -1;
    const int tieX = x0 < x1 ? 1 : 0, tieY = y0 < y1 ? 1 : 0;
    int error = spanX + spanY;
    while (x0 != x1 || y0 != y1) {
        reinterpret_cast<QRgb*>(bits + y0 * stride)[x0] = color;
        const int twice = 2 * error;
        if (twice >= spanY + tieX) {
            error += spanY;
            x0 += stepX;
        }
        if (twice <= spanX - tieY) {
            error += spanX;
            y0 += stepY;
        }
    }
}

}  // namespace veltra
