#pragma once

#include <functional>
#include <vector>

#include "drawing_surface.h"

namespace veltra {

// The desktop's drawing surface where several windows show it, each its own
// part: every pen and every line goes to each part's canvas, which draws what
// of the line falls on its own pixels, so that a line across two windows is
// the one line it would be on a single window over both.
class SplitSurface : public DrawingSurface {
public:
    SplitSurface(std::vector<DrawingSurface*> parts, std::function<ClipRect()> clipBox)
        : parts_(std::move(parts)), clipBox_(std::move(clipBox)) {}

    ClipRect ClipBox() override { return clipBox_(); }
    void SetPenColor(uint32_t color) override {
        for (DrawingSurface* part : parts_) part->SetPenColor(color);
    }
    void MoveTo(int16_t x, int16_t y) override {
        for (DrawingSurface* part : parts_) part->MoveTo(x, y);
    }
    void LineTo(int16_t x, int16_t y) override {
        for (DrawingSurface* part : parts_) part->LineTo(x, y);
    }

private:
    std::vector<DrawingSurface*> parts_;
    std::function<ClipRect()> clipBox_;
};

}  // namespace veltra
