/*
 * Checks one whole animation frame at a time: each test prepares a state, runs StepFrame on a
 * surface that records lines instead of showing them, then reads the state or the recorded lines.
 * The tables of cases cover projection and bouncing, with results worked out by hand. A surface
 * whose clip rectangle shifts at each reading shows that no limit is kept from an earlier reading.
 * The last test runs two frames on one state, since an erase can only be compared with what the
 * frame before it drew.
 */
#include "frame_step.h"

#include <gtest/gtest.h>

#include "recording_surface.h"

namespace veltra {
namespace {

// Pairs the coordinates so that one EXPECT_EQ compares both.
struct Point {
    int16_t x, y;
    friend bool operator==(const Point&, const Point&) = default;
};

// A frame's projection shows in ScrX/ScrY; dx = dy = 0 keeps the centre still.
AnimationState StateAt(uint16_t x, uint16_t y, int16_t alpha, int16_t beta) {
    // The fields not set here keep their zero defaults, so a test that sets no steps gets a frame
    // that neither turns nor moves.
    AnimationState s;
    s.PosX = x;
    s.PosY = y;
    s.Alpha = alpha;
    s.Beta = beta;
    return s;
}

// The angles are those before the frame; StepFrame adds dt1 and dt2 before it projects.
struct ProjectionCase {
    const char* name;
    int16_t alphaBefore, betaBefore, dt1, dt2;
    int vertex;
    Point expected;
};

TEST(StepFrame, ProjectsAroundTheCentreAfterSteppingTheAngles) {
    // Alpha 3 and Beta 1 give s1 = 9, c1 = 128, s2 = 3, c2 = 128, so t1 = 0 and t2 = 3. Vertex 1
    // (108, 0, -143) then has vx = -972, which shifts to -4, and vy = -18628, which shifts to -73:
    // (316, 167). In the -9/128 case, t1 = -1 would raise vy from 18403 to 18505 and put vertex 2
    // at y 312 instead of 311.
    const ProjectionCase cases[] = {
        {"unturned, floor of -18304 is -72", 0, 0, 0, 0, 1, {320, 168}},
        {"unturned", 0, 0, 0, 0, 2, {371, 168}},
        {"unturned, 18304 gives 71", 0, 0, 0, 0, 19, {320, 311}},
        {"first frame of the defaults", 0, 0, 3, 1, 1, {316, 167}},
        {"first frame of the defaults", 0, 0, 3, 1, 2, {369, 168}},
        {"-9/128 truncates to 0, not -1", 0, 0, 1, 129, 2, {370, 311}},
        {"only the low byte of an angle counts", 256, 0, 0, 0, 2, {371, 168}},
        {"a step of 259 turns like 3", 0, 0, 259, 1, 1, {316, 167}},
        {"the angles wrap at 16 bits", -1, 0, 4, 1, 1, {316, 167}},
    };
    for (const auto& c : cases) {
        AnimationState s = StateAt(320, 240, c.alphaBefore, c.betaBefore);
        s.dt1 = c.dt1;
        s.dt2 = c.dt2;
        RecordingSurface surface;
        StepFrame(s, surface);
        EXPECT_EQ((Point{s.ScrX[c.vertex], s.ScrY[c.vertex]}), c.expected)
            << c.name << ", vertex " << c.vertex;
    }
}

// Unturned, vertex 1 lies 72 pixels above the centre, so (320, 168) belongs to the old centre
// (320, 240); projecting after the move would give (327, 163).
TEST(StepFrame, DrawsAroundTheCentreFromBeforeTheMove) {
    AnimationState s = StateAt(320, 240, 0, 0);
    s.dx = 7;
    s.dy = -5;
    RecordingSurface surface;
    StepFrame(s, surface);
    EXPECT_EQ((Point{s.ScrX[1], s.ScrY[1]}), (Point{320, 168}));
    EXPECT_EQ(s.PosX, 327);
    EXPECT_EQ(s.PosY, 235);
}

struct BounceCase {
    const char* name;
    ClipRect clip;
    uint16_t pos;
    int16_t step;
    uint16_t expectedPos;
    int16_t expectedStep;
};

// Horizontal and vertical bounces follow the same rules: each case runs across,
// then again downwards on the transposed rectangle.
TEST(StepFrame, BouncesOffMarginsInsideTheClipRectangle) {
    // The centre is compared as an unsigned number. From 5, a step of -20 wraps to 65521, which
    // passes the left test and fires the right one, giving 544. In the narrow rectangle the limits
    // cross, 96 on the left and 54 on the right: 76 is first reset to 96 and then to 54, so the
    // right side has the last word.
    const BounceCase cases[] = {
        {"below the left limit", {0, 0, 640, 480}, 98, -4, 96, 4},
        {"exactly on the left limit stays", {0, 0, 640, 480}, 100, -4, 96, -4},
        {"exactly on the right limit bounces", {0, 0, 640, 480}, 540, 4, 544, -4},
        {"past the right limit", {0, 0, 640, 480}, 543, 10, 544, -10},
        {"inside, no bounce", {0, 0, 640, 480}, 300, 4, 304, 4},
        {"still", {0, 0, 640, 480}, 300, 0, 300, 0},
        {"offset rectangle", {100, 50, 740, 530}, 190, -4, 196, 4},
        {"narrow: right fires after left", {0, 0, 150, 150}, 80, -4, 54, -4},
        {"narrow: right fires alone", {0, 0, 150, 150}, 100, 4, 54, -4},
        {"empty: centre goes to -96", {0, 0, 0, 0}, 300, 4, 65440, -4},
        {"back from -96 to the right limit", {0, 0, 640, 480}, 65440, -4, 544, -4},
        {"wrapped below 0 lands on the right limit", {0, 0, 640, 480}, 5, -20, 544, -20},
        {"the step's sign is set, not toggled", {0, 0, 640, 480}, 98, 4, 102, 4},
    };
    for (const auto& c : cases) {
        AnimationState across = StateAt(c.pos, 240, 0, 0);
        across.dx = c.step;
        RecordingSurface wide;
        wide.clip = c.clip;
        StepFrame(across, wide);
        // Only the moving axis is checked, because in the small rectangles the resting coordinate
        // is pushed to a limit as well.
        EXPECT_EQ(across.PosX, c.expectedPos) << c.name;
        EXPECT_EQ(across.dx, c.expectedStep) << c.name;

        AnimationState down = StateAt(320, c.pos, 0, 0);
        down.dy = c.step;
        RecordingSurface tall;
        // Swapping the axes turns {100, 50, 740, 530} into {50, 100, 530, 740}, so Top and Bottom
        // take the values Left and Right had.
        tall.clip = {c.clip.Top, c.clip.Left, c.clip.Bottom, c.clip.Right};
        StepFrame(down, tall);
        EXPECT_EQ(down.PosY, c.expectedPos) << c.name << " (downwards)";
        EXPECT_EQ(down.dy, c.expectedStep) << c.name << " (downwards)";
    }
}

// The visible part of the window may change at any moment, even between two
// readings of one step: every test and every reset must see the rectangle as
// it is then. Here it moves 10 pixels right and down at every reading, so the
// centre ends where only fresh readings put it.
class MovingSurface : public RecordingSurface {
public:
    ClipRect ClipBox() override {
        // Raised before it is used, so the first reading already has its left edge at 10.
        readings_ += 10;
        return {readings_, readings_, static_cast<int16_t>(640 + readings_),
                static_cast<int16_t>(480 + readings_)};
    }

private:
    int16_t readings_ = 0;
};

TEST(StepFrame, ReadsTheClipBoxAfreshForEveryTestAndReset) {
    struct Case {
        const char* name;
        uint16_t x;
        int16_t dx;
        uint16_t y;
        uint16_t expectedX, expectedY;
        int16_t expectedDx;
    };
    // A frame without a bounce takes four readings, in the order left, right, top, bottom; each
    // reset adds one and shifts those after it. In the first case 125 is below the top limit 30 +
    // 96 = 126 and is reset to 40 + 96 = 136.
    const Case cases[] = {
        // left 10, right 660; then top 30 fires and the reset sees 40
        {"a top bounce after a quiet row", 300, 4, 125, 304, 136, 4},
        // left 10 fires and the reset sees 20
        {"a left bounce", 90, -4, 300, 116, 300, 4},
        // left 10, right 660 fires and the reset sees 670
        {"a right bounce", 560, 4, 300, 574, 300, -4},
    };
    for (const Case& c : cases) {
        AnimationState s = StateAt(c.x, c.y, 0, 0);
        s.dx = c.dx;
        MovingSurface surface;
        StepFrame(s, surface);
        EXPECT_EQ(s.PosX, c.expectedX) << c.name;
        EXPECT_EQ(s.PosY, c.expectedY) << c.name;
        EXPECT_EQ(s.dx, c.expectedDx) << c.name;
    }
}

TEST(StepFrame, ErasesTheOldEdgesInBlackBeforeDrawingTheNewOnes) {
    AnimationState s = StateAt(320, 240, 0, 0);
    s.dt1 = 3;
    s.dt2 = 1;
    s.dx = 4;
    s.LineColor = 0x0000FF00;
    // Each frame gets its own surface, so the line indexes start again at 0: 0 to 29 are the erase
    // pass, 30 to 59 the new edges.
    RecordingSurface first;
    StepFrame(s, first);
    // The first erase pass draws the all-zero points: 30 empty lines at the origin.
    ASSERT_EQ(first.lines.size(), 60u);
    for (int k = 0; k < 30; ++k) EXPECT_EQ(first.lines[k], (RecordingSurface::Line{0, 0, 0, 0, 0}));
    // The points just drawn must be kept for the next frame to erase.
    EXPECT_EQ(s.OldX, s.ScrX);
    EXPECT_EQ(s.OldY, s.ScrY);

    RecordingSurface second;
    // The colour changes between the frames to show that erasing uses black and drawing uses the
    // present LineColor.
    s.LineColor = 0x00FF00FF;
    StepFrame(s, second);
    ASSERT_EQ(second.lines.size(), 60u);
    for (int k = 0; k < 30; ++k) {
        const auto& erase = second.lines[k];
        // The erase must retrace each line in the same direction, since a line leaves out its end
        // pixel.
        const auto& drawnBefore = first.lines[30 + k];
        EXPECT_EQ(erase.color, 0u);
        EXPECT_EQ((Point{erase.x0, erase.y0}), (Point{drawnBefore.x0, drawnBefore.y0})) << k;
        EXPECT_EQ((Point{erase.x1, erase.y1}), (Point{drawnBefore.x1, drawnBefore.y1})) << k;
        const auto& drawn = second.lines[30 + k];
        EXPECT_EQ(drawn.color, 0x00FF00FFu);
        // Recorded lines count from 0 and edges from 1, hence k + 1.
        EXPECT_EQ((Point{drawn.x0, drawn.y0}), (Point{s.ScrX[EdgeFrom[k + 1]], s.ScrY[EdgeFrom[k + 1]]}));
        EXPECT_EQ((Point{drawn.x1, drawn.y1}), (Point{s.ScrX[EdgeTo[k + 1]], s.ScrY[EdgeTo[k + 1]]}));
    }
}

}  // namespace
}  // namespace veltra
