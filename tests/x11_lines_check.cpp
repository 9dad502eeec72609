// Draws on the X server of $DISPLAY every line within RANGE (48 unless given)
// either way that the saver sends the server whole, each with the server's own
// thin lines on a pixmap of the screen's depth, as itself or in its pieces,
// and compares its pixels with the canvas's. Prints how many lines go whole:
//
//   whole T of N lines: W of the F that never pass halfway between two pixels, H of the others, P in pieces
//
// and exits 1 at the first line whose pixels differ, naming it.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "server_lines.h"
#include "x11_server_lines.h"

using veltra::LineSegment;

int main(int argc, char** argv) {
    const int range = argc > 1 ? std::atoi(argv[1]) : 48;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "x11_lines_check: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const veltra::ServerLines server = veltra::X11ServerLines(connection, root);

    int lines = 0, tieFree = 0, tieFreeWhole = 0, tiesWhole = 0, inPieces = 0;
    // A row of cells for each dy, one cell for each dx that goes whole: the
    // lines, and the segments they go to the server as.
    const int cell = range + 2;
    for (int dy = -range; dy <= range; ++dy) {
        std::vector<LineSegment> row, sent;
        for (int dx = -range; dx <= range; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const bool ties = veltra::PassesHalfwayBetweenPixels(dx, dy);
            ++lines;
            tieFree += !ties;
            const veltra::LinePieces pieces = server.PiecesOf(dx, dy);
            if (pieces.periods == 0) continue;
            ++(ties ? tiesWhole : tieFreeWhole);
            inPieces += !server.DrawsLikeCanvas(dx, dy);
            const int x1 = static_cast<int>(row.size()) * cell + 1 + (dx < 0 ? -dx : 0), y1 = 1 + (dy < 0 ? -dy : 0);
            row.push_back({static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x1 + dx),
                           static_cast<int16_t>(y1 + dy)});
            pieces.Lay(x1, y1, [&sent](LineSegment segment) { sent.push_back(segment); });
        }
        if (row.empty()) continue;
        const int width = static_cast<int>(row.size()) * cell;
        const std::vector<bool> drawn = veltra::DrawOnX11Pixmap(connection, root, sent, width, cell);
        const std::vector<bool> expected = veltra::CanvasPixels(row, width, cell);
        if (drawn.size() != expected.size()) {
            std::printf("the server drew no pixmap of %d x %d\n", width, cell);
            return 1;
        }
        for (std::size_t at = 0; at < drawn.size(); ++at) {
            if (drawn[at] == expected[at]) continue;
            const LineSegment& line = row[at % static_cast<std::size_t>(width) / static_cast<std::size_t>(cell)];
            std::printf("the line to (%d, %d) differs from the canvas's\n", line.x2 - line.x1, line.y2 - line.y1);
            return 1;
        }
    }
    std::printf("whole %d of %d lines: %d of the %d that never pass halfway between two pixels, %d of the others, "
                "%d in pieces\n",
                tieFreeWhole + tiesWhole, lines, tieFreeWhole, tieFree, tiesWhole, inPieces);
    xcb_disconnect(connection);
    return 0;
}
