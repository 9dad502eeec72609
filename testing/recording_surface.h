#pragma once

#include <vector>

#include "drawing_surface.h"

namespace veltra {

// A surface for tests: a settable clip rectangle, and a log of every line
// drawn with the colour it was drawn in.
class RecordingSurface : public DrawingSurface {
public:
    struct Line {
        uint32_t color;
        int16_t x0, y0, x1, y1;
        friend bool operator==(const Line&, const Line&) = default;
    };

    ClipRect clip{0, 0, 640, 480};
    std::vector<Line> lines;

    ClipRect ClipBox() override { return clip; }
    void SetPenColor(uint32_t color) override { color_ = color; }
    void MoveTo(int16_t x, int16_t y) override {
        x_ = x;
        y_ = y;
    }
    void LineTo(int16_t x, int16_t y) override {
        lines.push_back({color_, x_, y_, x, y});
        MoveTo(x, y);
    }

private:
    uint32_t color_ = 0;
    int16_t x_ = 0, y_ = 0;
};

}  // namespace veltra
