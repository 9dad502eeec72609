/*
 * Checks ISin and ICos exhaustively against the rounded library sine and cosine, then uses them
 * through ProjectVertices to bound the solid's screen coordinates. A byte angle has only 256
 * values, so the loops cover whole domains instead of samples.
 */
#include "trig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frame_step.h"

namespace veltra {
namespace {

TEST(Trig, MatchesTheRoundedSineAndCosineAtEveryAngle) {
    for (int a = 0; a < 256; ++a) {
        const double turn = 2 * std::numbers::pi * a / 256;
        // lround rounds to nearest, so a table entry that was truncated fails here: angle 61 gives
        // about 127.65 and must read 128.
        EXPECT_EQ(ISin(static_cast<uint8_t>(a)), std::lround(128 * std::sin(turn))) << "angle " << a;
        EXPECT_EQ(ICos(static_cast<uint8_t>(a)), std::lround(128 * std::cos(turn))) << "angle " << a;
        // The cast wraps modulo 256, so angle 0 is compared with itself and must give 0; below,
        // 128 - a goes negative past 128 and wraps the same way.
        EXPECT_EQ(ISin(static_cast<uint8_t>(256 - a)), -ISin(static_cast<uint8_t>(a))) << "angle " << a;
        EXPECT_EQ(ISin(static_cast<uint8_t>(128 - a)), ISin(static_cast<uint8_t>(a))) << "angle " << a;
    }
}

TEST(Trig, FullScaleIs128) {
    // The peak is seven steps wide because of rounding: angle 60 gives about 127.38, hence 127,
    // while 61 to 67 all round to 128.
    for (int a = 61; a <= 67; ++a) EXPECT_EQ(ISin(static_cast<uint8_t>(a)), 128) << a;
    for (int a = 189; a <= 195; ++a) EXPECT_EQ(ISin(static_cast<uint8_t>(a)), -128) << a;
    EXPECT_EQ(ICos(0), 128);
    EXPECT_EQ(ICos(128), -128);
    EXPECT_EQ(ICos(255), 128);
}

// The turned and projected solid stays within a few pixels of 90 from its
// centre at every pair of angles, far inside 16 bits.
TEST(Trig, ProjectionStaysCloseAroundTheCentreAtEveryAngle) {
    int16_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int beta = 0; beta < 256; ++beta) {
            AnimationState s;
            s.Alpha = static_cast<int16_t>(alpha);
            s.Beta = static_cast<int16_t>(beta);
            ProjectVertices(s);
            // Vertices are numbered from 1, so the loop includes kVertexCount itself.
            for (int i = 1; i <= kVertexCount; ++i) {
                minX = std::min(minX, s.ScrX[i]);
                maxX = std::max(maxX, s.ScrX[i]);
                minY = std::min(minY, s.ScrY[i]);
                maxY = std::max(maxY, s.ScrY[i]);
            }
        }
    }
    EXPECT_GE(minX, -89);
    EXPECT_LE(maxX, 88);
    EXPECT_GE(minY, -91);
    EXPECT_LE(maxY, 90);
}

}  // namespace
}  // namespace veltra
