#pragma once

#include <array>
#include <cstdint>

#include "numbered_table.h"

namespace veltra {

// A quarter wave of the sine scaled to 128: entry k is round(128 * sin(2*pi*k/256)).
inline constexpr std::array<uint8_t, 65> SineTable = {
    0,   3,   6,   9,   13,  16,  19,  22,  25,  28,  31,  34,  37,   //
    40,  43,  46,  49,  52,  55,  58,  60,  63,  66,  68,  71,  74,   //
    76,  79,  81,  84,  86,  88,  91,  93,  95,  97,  99,  101, 103,  //
    105, 106, 108, 110, 111, 113, 114, 116, 117, 118, 119, 121, 122,  //
    122, 123, 124, 125, 126, 126, 127, 127, 127, 128, 128, 128, 128,
};

struct Vertex {
    int16_t x, y, z;
};

inline constexpr int kVertexCount = 20;
inline constexpr int kEdgeCount = 30;

// The solid of twelve pentagons, centred on the origin, about 179 model units
// from it; four rings of five vertices at z = -143, -35, 35 and 143.
inline constexpr NumberedTable<Vertex, kVertexCount> Vertices = {{{
    {108, 0, -143},   {33, 102, -143},  {-87, 63, -143},  {-87, -63, -143},  {33, -102, -143},
    {176, 0, -35},    {55, 167, -35},   {-143, 103, -35}, {-143, -103, -35}, {55, -167, -35},
    {143, -103, 35},  {143, 103, 35},   {-55, 167, 35},   {-176, 0, 35},     {-55, -167, 35},
    {87, -63, 143},   {87, 63, 143},    {-33, 102, 143},  {-108, 0, 143},    {-33, -102, 143},
}}};

// Edge k runs from vertex EdgeFrom[k] to vertex EdgeTo[k]. The direction matters:
// a line leaves out its end pixel, and every vertex starts at least one edge, so
// every vertex pixel is drawn.
inline constexpr NumberedTable<uint8_t, kEdgeCount> EdgeFrom = {{{
    1, 2, 3, 4, 5,                  // the pentagon of vertices 1 to 5
    1, 2, 3, 4, 5,                  // n to n + 5
    10, 11, 6, 12, 7, 13, 8, 14, 9, 15,  // the zigzag round the middle
    11, 12, 13, 14, 15,             // n to n + 5
    20, 19, 18, 17, 16,             // the pentagon of vertices 16 to 20
}}};

inline constexpr NumberedTable<uint8_t, kEdgeCount> EdgeTo = {{{
    2, 3, 4, 5, 1,
    6, 7, 8, 9, 10,
    11, 6, 12, 7, 13, 8, 14, 9, 15, 10,
    16, 17, 18, 19, 20,
    19, 18, 17, 16, 20,
}}};

}  // namespace veltra
