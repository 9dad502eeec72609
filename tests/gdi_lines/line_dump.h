#pragma once

// The text that both sides of the line comparison write: the GDI probe for the
// pixels GDI draws, the canvas side for the pixels ImageCanvas draws. Plain C++,
// so that the Windows probe and the Linux program share it.
//
//   image 41 37 start 20 17 range 64      (first line: the geometry of the run)
//   -3 2: 18,17 19,17 20,17 17,18         (then one line for each delta drawn)
//
// Each delta's line names the pixels lit after drawing from the start to
// start + delta, in scan order.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>

namespace gdi_lines {

struct Geometry {
    int width, height;   // of the image the lines are drawn on
    int startX, startY;  // where every line starts, inside the image or not
    int range;           // every delta with |dx|, |dy| <= range is drawn
};

inline void Append(std::string& text, int value) {
    char digits[16];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

inline std::string GeometryLine(const Geometry& g) {
    char text[128];
    std::snprintf(text, sizeof text, "image %d %d start %d %d range %d\n", g.width, g.height,
                  g.startX, g.startY, g.range);
    return text;
}

inline bool ParseGeometryLine(const char* line, Geometry& g) {
    return std::sscanf(line, "image %d %d start %d %d range %d", &g.width, &g.height, &g.startX,
                       &g.startY, &g.range) == 5;
}

// The line for one delta: the pixels of `bits` (32 bits each, `width` to a row,
// black is 0 in the low 24 bits) lit in the line's bounding box widened by one
// pixel, which would show a rasteriser that strays off its line. It clears
// them again, so that the image is black for the next delta without a full fill.
inline std::string TakeLitPixels(const Geometry& g, int dx, int dy, uint32_t* bits) {
    std::string text;
    Append(text, dx);
    text += ' ';
    Append(text, dy);
    text += ':';
    const int endX = g.startX + dx, endY = g.startY + dy;
    const int left = std::max(std::min(g.startX, endX) - 1, 0);
    const int right = std::min(std::max(g.startX, endX) + 1, g.width - 1);
    const int top = std::max(std::min(g.startY, endY) - 1, 0);
    const int bottom = std::min(std::max(g.startY, endY) + 1, g.height - 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            uint32_t& pixel = bits[y * g.width + x];
            if ((pixel & 0xFFFFFF) == 0) continue;
            pixel = 0;
            text += ' ';
            Append(text, x);
            text += ',';
            Append(text, y);
        }
    }
    text += '\n';
    return text;
}

}  // namespace gdi_lines
