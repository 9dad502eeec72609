#pragma once

#include <xcb/xcb.h>

#include <vector>

#include "server_lines.h"

namespace veltra {

// Draws `segments` with the X server's thin lines, each without its last
// point, on a pixmap of `width` × `height` of `drawable`'s depth, black
// before, and tells which of its pixels are lit, row after row; nothing when
// the server would not draw or show them.
std::vector<bool> DrawOnX11Pixmap(xcb_connection_t* connection, xcb_drawable_t drawable,
                                  const std::vector<LineSegment>& segments, int width, int height);

// The lines that the X server draws on pixels of `drawable`'s depth as the
// canvas does, judged on a pixmap; none when it cannot tell.
ServerLines X11ServerLines(xcb_connection_t* connection, xcb_drawable_t drawable);

}  // namespace veltra
