#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace veltra {

// A line from one point to another, laid out as an X segment.
struct LineSegment {
    int16_t x1, y1, x2, y2;
};

// How a line goes to a server whole: from its start, `periods` times a line
// of the step `first` and then, unless it is of no length, one of the step
// `second`, each starting where the one before ends. No periods when the line
// goes as its points.
struct LinePieces {
    struct Step {
        int dx, dy;
    };
    int periods = 0;
    Step first{}, second{};

    // Hands `add` each segment of the line from (x, y), in order.
    template <typename Add>
    void Lay(int x, int y, Add add) const {
        for (int period = 0; period < periods; ++period)
            for (const Step& step : {first, second}) {
                if (step.dx == 0 && step.dy == 0) continue;
                add(LineSegment{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + step.dx),
                                static_cast<int16_t>(y + step.dy)});
                x += step.dx;
                y += step.dy;
            }
    }
};

// Which lines an X server draws with its own thin lines on exactly the pixels
// the canvas gives them, GDI's, the last point left out. The protocol leaves
// a thin line's pixels to each server. A line that never passes halfway
// between two pixels (a line with no tie) has one nearest pixel at each step,
// which a server of Bresenham's kind draws as GDI does; where a line passes
// halfway, each server breaks the tie its own way, the same way throughout an
// octant. So a server is judged octant by octant, lines with ties and lines
// without, on test lines that it draws; it is trusted with no line before.
class ServerLines {
public:
    // Draws `segments` with the server's thin lines, each without its last
    // point, on an image of `width` × `height` that is black before, and tells
    // which of its pixels are lit, row after row; nothing when it cannot.
    using Draw = std::function<std::vector<bool>(const std::vector<LineSegment>& segments, int width, int height)>;

    // The lines that `draw` puts on the canvas's pixels: those of each octant,
    // with ties or without, whose every test line it drew so.
    static ServerLines Judge(const Draw& draw);

    // Whether the line from a point to the one (dx, dy) from it is drawn by the
    // server as by the canvas.
    bool DrawsLikeCanvas(int dx, int dy) const;

    // How the line from a point to the one (dx, dy) from it goes to the server
    // whole: as itself when the server draws it as the canvas does; else, when
    // it passes halfway between two pixels and the server draws lines without
    // ties as the canvas does, as lines without ties that light its pixels,
    // where they take less room in a request than its points.
    LinePieces PiecesOf(int dx, int dy) const;

private:
    // A bit for each octant's lines without ties, and above those, with them.
    uint16_t trusted_ = 0;
};

// Whether the line from a point to the one (dx, dy) from it passes halfway
// between two pixels somewhere, where each way of drawing lines breaks the tie
// its own way.
bool PassesHalfwayBetweenPixels(int dx, int dy);

// The pixels the canvas lights for `segments` on a black image of `width` ×
// `height`, row after row, as ServerLines::Draw tells a server's.
std::vector<bool> CanvasPixels(const std::vector<LineSegment>& segments, int width, int height);

}  // namespace veltra
