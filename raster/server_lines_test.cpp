#include "server_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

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

// The line's spans along its major axis over those of its period, the
// shortest run of steps that it repeats.
int Period(int dx, int dy) {
    const int a = std::max(std::abs(dx), std::abs(dy)), b = std::min(std::abs(dx), std::abs(dy));
    return a / std::gcd(a, b);
}

// A fake server, and the lines it is to be trusted with and given whole.
struct Server {
    std::string name;
    ServerLines::Draw draw;
    bool (*trusted)(int dx, int dy);
    bool (*whole)(int dx, int dy);
};

// Servers that draw GDI's pixels with every line, that break ties their own
// way everywhere or only where x is the major axis, and that draw more, or
// nothing. A line with ties whose period is 4 steps or fewer takes as much
// room in pieces as in points, and goes as points.
std::vector<Server> Servers() {
    const auto never = [](int, int) { return false; };
    const auto always = [](int, int) { return true; };
    const auto whenFlat = [](int dx, int dy) { return std::abs(dx) >= std::abs(dy); };
    const auto tieFree = [](int dx, int dy) { return !PassesHalfway(dx, dy); };
    const auto tieFreeOrSteep = [](int dx, int dy) { return !PassesHalfway(dx, dy) || std::abs(dy) > std::abs(dx); };
    return {
        {"the canvas itself", CanvasPixels, always, always},
        {"GDI's lines, drawn without the canvas", BreakingTies(never), always, always},
        {"ties broken the other way", BreakingTies(always), tieFree,
         [](int dx, int dy) { return !PassesHalfway(dx, dy) || Period(dx, dy) > 4; }},
        {"ties broken the other way where x is the major axis", BreakingTies(whenFlat), tieFreeOrSteep,
         [](int dx, int dy) { return !PassesHalfway(dx, dy) || std::abs(dy) > std::abs(dx) || Period(dx, dy) > 4; }},
        {"every last point drawn too", WithLastPoints, never, never},
        {"nothing drawn", [](const std::vector<LineSegment>&, int, int) { return std::vector<bool>{}; }, never, never},
    };
}

// Calls check(dx, dy) for every line within 40 pixels either way, up to the
// first that fails.
template <typename Check>
void ForEveryLine(Check check) {
    for (int dy = -40; dy <= 40; ++dy)
        for (int dx = -40; dx <= 40; ++dx) {
            if (dx == 0 && dy == 0) continue;
            check(dx, dy);
            if (::testing::Test::HasFatalFailure()) return;
        }
}

// A server judged by its test lines is trusted with exactly the lines it
// draws as the canvas does, in each octant, with ties and without.
TEST(ServerLines, TrustsALineWhereTheServerDrewItsOctantsTestLinesAsTheCanvas) {
    for (const Server& server : Servers()) {
        const ServerLines judged = ServerLines::Judge(server.draw);
        ForEveryLine([&](int dx, int dy) {
            ASSERT_EQ(judged.DrawsLikeCanvas(dx, dy), server.trusted(dx, dy))
                << server.name << ": the line to (" << dx << ", " << dy << ")";
        });
        EXPECT_FALSE(judged.DrawsLikeCanvas(0, 0)) << server.name << ": a line of no length draws nothing at all";
    }
}

// A line goes whole to a server trusted with lines without ties, in pieces
// where the server breaks its ties otherwise, and what the server draws of
// the pieces is exactly the canvas's line.
TEST(ServerLines, ALineGoesWholeInPiecesThatTheServerDrawsOnTheCanvasPixels) {
    for (const Server& server : Servers()) {
        const ServerLines judged = ServerLines::Judge(server.draw);
        ForEveryLine([&](int dx, int dy) {
            const LinePieces pieces = judged.PiecesOf(dx, dy);
            ASSERT_EQ(pieces.periods > 0, server.whole(dx, dy))
                << server.name << ": the line to (" << dx << ", " << dy << ")";
            if (pieces.periods == 0) return;

            // The line on an image a pixel larger on every side.
            const int width = std::abs(dx) + 3, height = std::abs(dy) + 3;
            const int x1 = 1 + (dx < 0 ? -dx : 0), y1 = 1 + (dy < 0 ? -dy : 0);
            const LineSegment line{static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x1 + dx),
                                   static_cast<int16_t>(y1 + dy)};
            std::vector<LineSegment> segments;
            pieces.Lay(x1, y1, [&segments](LineSegment segment) { segments.push_back(segment); });
            const std::string where = server.name + ": the pieces of the line to (" + std::to_string(dx) + ", " +
                                      std::to_string(dy) + ")";
            ASSERT_TRUE(segments.back().x2 == line.x2 && segments.back().y2 == line.y2) << where;
            ASSERT_EQ(server.draw(segments, width, height), CanvasPixels({line}, width, height)) << where;
        });
    }
}

}  // namespace
}  // namespace veltra
