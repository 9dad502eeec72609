#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

#include "server_lines.h"

namespace veltra {

// A graphics context on `drawable` that draws in `pixel` as the canvas draws:
// thin lines without their last point, and no exposure events.
xcb_gcontext_t MakeCanvasContext(xcb_connection_t* connection, xcb_drawable_t drawable, uint32_t pixel);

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
