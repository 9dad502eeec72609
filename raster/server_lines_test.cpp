#include "server_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace veltra {
namespace {

// Whether the line of spans a (major) and b passes halfway between two pixels
// at some step: 2ib = a modulo 2a for some i.
bool PassesHalfway(int dx, int dy) {
    const int a = std::max(std::abs(dx), std::abs(dy)), b = std::min(std::abs(dx), std::abs(dy));
    for (int i = 0; i < a; ++i)
        if (2 * i * b % (2 * a) == a) return true;
    return false;
}

// A server whose thin lines are GDI's but for their ties, where `otherWay`
// says they go to the other pixel.
ServerLines::Draw BreakingTies(bool (*otherWay)(int dx, int dy)) {
    return [otherWay](const std::vector<LineSegment>& segments, int width, int height) {
        std::vector<bool> lit(static_cast<std::size_t>(width) * height);
        for (const LineSegment& s : segments) {
            const int dx = s.x2 - s.x1, dy = s.y2 - s.y1;
            const bool flat = std::abs(dx) >= std::abs(dy);
            const int a = std::max(std::abs(dx), std::abs(dy)), b = std::min(std::abs(dx), std::abs(dy));
            // GDI takes the smaller coordinate at a tie: the near pixel when the
            // minor axis runs towards larger coordinates, the far one otherwise.
            const int majorStep = (flat ? dx : dy) > 0 ? 1 : -1, minorStep = (flat ? dy : dx) > 0 ? 1 : -1;
            const int near = minorStep > 0 ? 1 : 0, tie = otherWay(dx, dy) ? 1 - near : near;
            for (int i = 0; i < a; ++i) {
                const int minor = (2 * i * b + a - tie) / (2 * a) * minorStep, major = i * majorStep;
                const int x = s.x1 + (flat ? major : minor), y = s.y1 + (flat ? minor : major);
                lit[static_cast<std::size_t>(y) * width + x] = true;
            }
        }
        return lit;
    };
}

// Every line of the canvas's rule, and the end point of each too.
std::vector<bool> WithLastPoints(const std::vector<LineSegment>& segments, int width, int height) {
    std::vector<bool> lit = CanvasPixels(segments, width, height);
    for (const LineSegment& s : segments) lit[static_cast<std::size_t>(s.y2) * width + s.x2] = true;
    return lit;
}

// A server judged by its test lines is trusted with exactly the lines it
// draws as the canvas does, in each octant, with ties and without: a server
// that draws GDI's pixels with every line, one that breaks ties its own way
// with only those that never pass halfway, one that breaks them its own way
// in some octants with the others' ties too, and one that draws more, or
// nothing, with none.
TEST(ServerLines, TrustsALineWhereTheServerDrewItsOctantsTestLinesAsTheCanvas) {
    const auto never = [](int, int) { return false; };
    const auto always = [](int, int) { return true; };
    const auto whenFlat = [](int dx, int dy) { return std::abs(dx) >= std::abs(dy); };
    struct Case {
        std::string server;
        ServerLines::Draw draw;
        bool (*trusted)(int dx, int dy);
    } cases[] = {
        {"the canvas itself", CanvasPixels, [](int, int) { return true; }},
        {"GDI's lines, drawn without the canvas", BreakingTies(never), [](int, int) { return true; }},
        {"ties broken the other way", BreakingTies(always), [](int dx, int dy) { return !PassesHalfway(dx, dy); }},
        {"ties broken the other way where x is the major axis", BreakingTies(whenFlat),
         [](int dx, int dy) { return !PassesHalfway(dx, dy) || std::abs(dy) > std::abs(dx); }},
        {"every last point drawn too", WithLastPoints, [](int, int) { return false; }},
        {"nothing drawn", [](const std::vector<LineSegment>&, int, int) { return std::vector<bool>{}; },
         [](int, int) { return false; }},
    };
    for (const Case& c : cases) {
        const ServerLines judged = ServerLines::Judge(c.draw);
        for (int dy = -40; dy <= 40; ++dy)
            for (int dx = -40; dx <= 40; ++dx) {
                if (dx == 0 && dy == 0) continue;
                ASSERT_EQ(judged.DrawsLikeCanvas(dx, dy), c.trusted(dx, dy))
                    << c.server << ": the line to (" << dx << ", " << dy << ")";
            }
        EXPECT_FALSE(judged.DrawsLikeCanvas(0, 0)) << c.server << ": a line of no length draws nothing at all";
    }
}

}  // namespace
}  // namespace veltra
