/*
 * Checks the constant tables behind the projection and the drawing against the geometry they stand
 * for. The sine entries are compared with a written list and with the formula, the vertices with a
 * sphere and its rings, and the edges with the shape they must form together.
 */
#include "solid_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>


namespace veltra {
namespace {

double Distance(const Vertex& a, const Vertex& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

TEST(SolidTables, SineTableIsTheRoundedQuarterWave) {
    // The entries written out by hand, beside the formula they come from.
    constexpr int kPublished[65] = {
        0,   3,   6,   9,   13,  16,  19,  22,  25,  28,  31,  34,  37,   //
        40,  43,  46,  49,  52,  55,  58,  60,  63,  66,  68,  71,  74,   //
        76,  79,  81,  84,  86,  88,  91,  93,  95,  97,  99,  101, 103,  //
        105, 106, 108, 110, 111, 113, 114, 116, 117, 118, 119, 121, 122,  //
        122, 123, 124, 125, 126, 126, 127, 127, 127, 128, 128, 128, 128};
    for (int k = 0; k <= 64; ++k) {
        EXPECT_EQ(SineTable[k], kPublished[k]) << "entry " << k;
        EXPECT_EQ(SineTable[k], std::lround(128 * std::sin(2 * std::numbers::pi * k / 256))) << "entry " << k;
    }
}

TEST(SolidTables, VerticesLieOnTheSphereInFourRings) {
    const Vertex origin{0, 0, 0};
    for (int i = 1; i <= kVertexCount; ++i) {
        // Whole-number coordinates leave the radius slightly uneven: vertex 1 is about 179.2 from
        // the origin, vertex 2 about 178.7.
        const double r = Distance(Vertices[i], origin);
        EXPECT_GE(r, 178.7) << "vertex " << i;
        EXPECT_LE(r, 179.7) << "vertex " << i;
        const int ringZ[] = {-143, -35, 35, 143};
        // Integer division groups the numbers by five: vertices 1 to 5 give ring 0, vertex 6 gives
        // ring 1.
        EXPECT_EQ(Vertices[i].z, ringZ[(i - 1) / 5]) << "vertex " << i;
    }
}

TEST(SolidTables, EdgesFormTheSolid) {
    std::set<std::pair<int, int>> joined;
    int degree[kVertexCount + 1] = {};
    bool starts[kVertexCount + 1] = {};
    for (int k = 1; k <= kEdgeCount; ++k) {
        const int a = EdgeFrom[k], b = EdgeTo[k];
        // Stops the test before a bad number can index the arrays below.
        ASSERT_TRUE(a >= 1 && a <= kVertexCount && b >= 1 && b <= kVertexCount) << "edge " << k;
        // Ordering the pair makes 1-2 and 2-1 the same edge, so a repeat in either direction is
        // caught.
        EXPECT_TRUE(joined.insert(std::minmax(a, b)).second) << "edge " << k << " joined twice";
        ++degree[a];
        ++degree[b];
        starts[a] = true;
        const double length = Distance(Vertices[a], Vertices[b]);
        EXPECT_GE(length, 126.0) << "edge " << k;
        EXPECT_LE(length, 130.4) << "edge " << k;
    }
    for (int i = 1; i <= kVertexCount; ++i) {
        // 30 edges have 60 ends, three for each of the 20 vertices.
        EXPECT_EQ(degree[i], 3) << "vertex " << i;
        // Lines leave out their end pixel: a vertex that starts no edge would go undrawn.
        EXPECT_TRUE(starts[i]) << "vertex " << i;
    }
}

}  // namespace
}  // namespace veltra
