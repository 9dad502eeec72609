// Reads what gdi_line_probe wrote (on standard input), draws every one of its
// lines again with ImageCanvas on an image of the same size, and compares the
// pixels. Prints the lines that differ, GDI's pixels beside the canvas's, and
// exits with 1 if any does, or if the probe's output is short or out of order.
#include <QImage>
#include <cstdio>
#include <iostream>
#include <string>

#include "image_canvas.h"
#include "line_dump.h"

namespace {

std::string CanvasLine(QImage& image, veltra::ImageCanvas& canvas, const gdi_lines::Geometry& g,
                       int dx, int dy) {
    canvas.MoveTo(static_cast<int16_t>(g.startX), static_cast<int16_t>(g.startY));
    canvas.LineTo(static_cast<int16_t>(g.startX + dx), static_cast<int16_t>(g.startY + dy));
    return gdi_lines::TakeLitPixels(g, dx, dy, reinterpret_cast<uint32_t*>(image.bits()));
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    gdi_lines::Geometry g{};
    if (!std::getline(std::cin, line) || !gdi_lines::ParseGeometryLine(line.c_str(), g)) {
        std::fprintf(stderr, "compare_canvas_lines: no geometry line from the probe\n");
        return 1;
    }
    QImage image(g.width, g.height, QImage::Format_RGB32);
    image.fill(0);  // black, with the zero bits the dump takes for unlit
    veltra::ImageCanvas canvas(image, [&] {
        return veltra::ClipRect{0, 0, static_cast<int16_t>(g.width),
                                static_cast<int16_t>(g.height)};
    });
    canvas.SetPenColor(0x00FFFFFF);

    int lines = 0, differing = 0;
    for (int dy = -g.range; dy <= g.range; ++dy) {
        for (int dx = -g.range; dx <= g.range; ++dx) {
            if (!std::getline(std::cin, line)) {
                std::fprintf(stderr, "compare_canvas_lines: the probe stopped at %d %d\n", dx, dy);
                return 1;
            }
            line += '\n';
            const std::string ours = CanvasLine(image, canvas, g, dx, dy);
            ++lines;
            if (ours == line) continue;
            if (++differing <= 10) std::cout << "GDI:    " << line << "canvas: " << ours;
        }
    }
    std::cout << lines << " lines from (" << g.startX << ", " << g.startY << ") on " << g.width
              << " x " << g.height << ": " << differing << " differ from GDI's\n";
    return differing == 0 ? 0 : 1;
}
