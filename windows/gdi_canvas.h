#pragma once

#include "drawing_surface.h"
#include "win32.h"

namespace veltra {

// A window's device context as the frame step's drawing surface: GDI's own
// lines, which leave out their end pixel, and the context's clip box, which
// is the part of the window that can be seen.
class GdiCanvas : public DrawingSurface {
public:
    // Draws with the context's own pen; `dc` must outlive the canvas.
    explicit GdiCanvas(HDC dc);

    ClipRect ClipBox() override;
    void SetPenColor(uint32_t color) override;
    void MoveTo(int16_t x, int16_t y) override;
    void LineTo(int16_t x, int16_t y) override;

private:
    HDC dc_;
};

}  // namespace veltra
