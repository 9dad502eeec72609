/*
 * Checks the constant tables against the geometry they stand for, since a mistyped entry would
 * still compile and merely distort the picture.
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
    for (int k = 0; k <= 64; ++k) {
        const double exact = 128 * std::sin(2 * std::numbers::pi * k / 256);
        EXPECT_EQ(SineTable[k], std::lround(exact)) << "entry " << k;
        // No exact value lies halfway between two integers, so the table doesn't depend on how
        // ties are rounded.
        EXPECT_NE(std::abs(exact - std::floor(exact) - 0.5), 0.0) << "entry " << k << " on a half";
    }
}

TEST(SolidTables, VerticesLieOnTheSphereInFourRings) {
    const Vertex origin{0, 0, 0};
    for (int i = 1; i <= kVertexCount; ++i) {
        const double r = Distance(Vertices[i], origin);
        // The coordinates are whole numbers, so the radii differ slightly: (108, 0, -143) lies
        // about 179.2 from the origin.
        EXPECT_GE(r, 178.7) << "vertex " << i;
        EXPECT_LE(r, 179.7) << "vertex " << i;
        const int ringZ[] = {-143, -35, 35, 143};
        EXPECT_EQ(Vertices[i].z, ringZ[(i - 1) / 5]) << "vertex " << i;
    }
}

TEST(SolidTables, EdgesFormTheSolid) {
    std::set<std::pair<int, int>> joined;
    // The extra slot lets vertex numbers from 1 to 20 index directly.
    int degree[kVertexCount + 1] = {};
    bool starts[kVertexCount + 1] = {};
    for (int k = 1; k <= kEdgeCount; ++k) {
        const int a = EdgeFrom[k], b = EdgeTo[k];
        // A bad number must end the test here, before it indexes the arrays below.
        ASSERT_TRUE(a >= 1 && a <= kVertexCount && b >= 1 && b <= kVertexCount) << "edge " << k;
        // minmax orders the pair, so an edge listed again in reverse also counts as a duplicate.
        EXPECT_TRUE(joined.insert(std::minmax(a, b)).second) << "edge " << k << " joined twice";
        ++degree[a];
        ++degree[b];
        starts[a] = true;
        const double length = Distance(Vertices[a], Vertices[b]);
        EXPECT_GE(length, 126.0) << "edge " << k;
        EXPECT_LE(length, 130.4) << "edge " << k;
    }
    for (int i = 1; i <= kVertexCount; ++i) {
        EXPECT_EQ(degree[i], 3) << "vertex " << i;
        // Lines leave out their end pixel: a vertex that starts no edge would go undrawn.
        EXPECT_TRUE(starts[i]) << "vertex " << i;
    }
}

}  // namespace
}  // namespace veltra
