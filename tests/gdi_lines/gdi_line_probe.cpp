// A Windows program that shows which pixels GDI's lines cover. On a black DIB
// section it draws, with MoveToEx and LineTo and a one-pixel solid pen, every
// line from one start point to start + (dx, dy) for |dx|, |dy| <= range, and
// writes the pixels each covers to standard output (the text of line_dump.h).
//
//   gdi_line_probe WIDTH HEIGHT START_X START_Y RANGE
//
// The start may lie anywhere, off the image too: lines that leave the DIB show
// how GDI clips. Built with mingw-w64 and run under Wine by compare_with_gdi.sh.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "line_dump.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: gdi_line_probe WIDTH HEIGHT START_X START_Y RANGE\n");
        return 2;
    }
    const gdi_lines::Geometry g{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]),
                                std::atoi(argv[4]), std::atoi(argv[5])};
    _setmode(_fileno(stdout), _O_BINARY);  // "\n", not "\r\n"

    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = g.width;
    info.bmiHeader.biHeight = -g.height;  // top-down: row 0 first, as on the screen
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dc || !bitmap) {
        std::fprintf(stderr, "gdi_line_probe: no DIB section of %d x %d\n", g.width, g.height);
        return 1;
    }
    SelectObject(dc, bitmap);  // a new DIB section is all zeros: black
    SelectObject(dc, CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    SetROP2(dc, R2_COPYPEN);

    std::string out = gdi_lines::GeometryLine(g);
    for (int dy = -g.range; dy <= g.range; ++dy) {
        for (int dx = -g.range; dx <= g.range; ++dx) {
            MoveToEx(dc, g.startX, g.startY, nullptr);
            LineTo(dc, g.startX + dx, g.startY + dy);
            GdiFlush();  // the pixels are in the DIB before we read them
            out += gdi_lines::TakeLitPixels(g, dx, dy, static_cast<uint32_t*>(bits));
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
        out.clear();
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
