#pragma once

#include <QtGlobal>
#include <cstdlib>

namespace veltra {

// The floor of the canvas's cost: the pixels of a line and nothing else (no
// surface interface, no clipping, no touched rectangle), from the start towards
// the end with the end pixel left out, one pixel to each step along the axis
// the line spans farther along, and a step along the other axis where the
// line passes the halfway mark between two pixels. Halfway exactly, the pixel
// with the smaller coordinate wins, which is the canvas's rule too. `bits` is
// the image's first pixel, a 16- or 32-bit integer, `stride` its row length in
// pixels and `color` the pixel to write; the line must lie inside the image.
template <typename Pixel>
void BareLine(Pixel* bits, qsizetype stride, Pixel color, int x0, int y0, int x1, int y1) {
    const int spanX = std::abs(x1 - x0), spanY = std::abs(y1 - y0);
    const qsizetype stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? stride : -stride;
    const bool flat = spanX >= spanY;
    const int major = flat ? spanX : spanY, minor = flat ? spanY : spanX;
    const qsizetype majorStep = flat ? stepX : stepY, minorStep = flat ? stepY : stepX;
    // Below 0 until the line reaches the halfway mark; 1 lower where the minor
    // axis runs towards larger coordinates, so that the tie stays behind.
    int toHalfway = -major - (minorStep > 0 ? 1 : 0);
    Pixel* pixel = bits + y0 * stride + x0;
    for (int n = major; n > 0; --n) {
        *pixel = color;
        pixel += majorStep;
        toHalfway += 2 * minor;
        if (toHalfway >= 0) {
            pixel += minorStep;
            toHalfway -= 2 * major;
        }
    }
}

}  // namespace veltra
