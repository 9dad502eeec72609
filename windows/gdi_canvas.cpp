#include "gdi_canvas.h"

namespace veltra {

GdiCanvas::GdiCanvas(HDC dc) : dc_(dc) {
    // The stock pen whose colour SetDCPenColor sets: one pixel wide, solid,
    // and no pen object to make or free per colour.
    SelectObject(dc_, GetStockObject(DC_PEN));
}

ClipRect GdiCanvas::ClipBox() {
    RECT box{};
    GetClipBox(dc_, &box);
    return {static_cast<int16_t>(box.left), static_cast<int16_t>(box.top),
            static_cast<int16_t>(box.right), static_cast<int16_t>(box.bottom)};
}

// The colour layouts agree: 0x00BBGGRR is GDI's COLORREF.
void GdiCanvas::SetPenColor(uint32_t color) { SetDCPenColor(dc_, color); }

void GdiCanvas::MoveTo(int16_t x, int16_t y) { MoveToEx(dc_, x, y, nullptr); }

void GdiCanvas::LineTo(int16_t x, int16_t y) { ::LineTo(dc_, x, y); }

}  // namespace veltra
