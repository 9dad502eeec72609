// Prints where the still solid's vertices lie when the saver starts on a
// screen of the given size: one "x,y" a line, for every vertex that an edge
// starts from. Lines leave out only their end pixel, so these pixels are lit
// on any screen that draws the solid.
//
//   still_vertices WIDTH HEIGHT
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "animation_state.h"
#include "frame_step.h"
#include "solid_tables.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    veltra::AnimationState state;
    // Centred as the saver centres it, turned by nothing.
    state.PosX = static_cast<uint16_t>(static_cast<int16_t>(std::atoi(argv[1])) / 2);
    state.PosY = static_cast<uint16_t>(static_cast<int16_t>(std::atoi(argv[2])) / 2);
    veltra::ProjectVertices(state);
    std::set<std::pair<int, int>> starts;
    for (int k = 1; k <= veltra::kEdgeCount; ++k) {
        const int v = veltra::EdgeFrom[k];
        starts.emplace(state.ScrX[v], state.ScrY[v]);
    }
    for (const auto& [x, y] : starts) std::printf("%d,%d\n", x, y);
    return 0;
}
