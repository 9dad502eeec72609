/*
 * Records a frame as lists of points and segments and sends these to an X window as PolySegment
 * and PolyPoint requests. For reads the window's visual to learn how a pixel holds a colour;
 * DrawFrame lets the caller draw on a recording canvas in that layout, and PutTrail replays the
 * recording pen by pen. The recording stays until the next DrawFrame, which is what lets Redraw
 * send it again. Graphics contexts are made once for each pixel value and kept until the object
 * goes, so the connection must still be open then.
 */
#include "x11_frames.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <cstddef>

#include "recording_canvas.h"
#include "x11_reply.h"
#include "x11_server_lines.h"

namespace veltra {

namespace {

// A trail's points go to the server as they are.
static_assert(sizeof(TrailPoint) == sizeof(xcb_point_t) && offsetof(TrailPoint, x) == offsetof(xcb_point_t, x) &&
              offsetof(TrailPoint, y) == offsetof(xcb_point_t, y));
// PutTrail casts the segments to xcb's type in place, so a changed field order or size must fail
// to compile.
static_assert(sizeof(LineSegment) == sizeof(xcb_segment_t) &&
              offsetof(LineSegment, x1) == offsetof(xcb_segment_t, x1) &&
              offsetof(LineSegment, y1) == offsetof(xcb_segment_t, y1) &&
              offsetof(LineSegment, x2) == offsetof(xcb_segment_t, x2) &&
              offsetof(LineSegment, y2) == offsetof(xcb_segment_t, y2));

// The zeros below the mask are the shift and its set bits the width: 0x00FF00 gives 8 and 8. This
// holds for masks whose bits lie together.
PixelLayout::Channel ChannelOf(uint32_t mask) {
    return {std::countr_zero(mask), std::popcount(mask)};
}

// How a pixel of `window`'s visual holds a colour, where its colours are
// channels of the pixel (TrueColor); nothing where they come from a palette.
std::optional<PixelLayout> LayoutOf(xcb_connection_t* connection, xcb_window_t window) {
    const X11Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    if (!attributes) return std::nullopt;
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem; xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth)) {
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual)) {
                if (visual.data->visual_id != attributes->visual) continue;
                if (visual.data->_class != XCB_VISUAL_CLASS_TRUE_COLOR) return std::nullopt;
                // The server takes a pixel's value as a number; its size only says how the canvas holds it.
                return PixelLayout{depth.data->depth > 16 ? 4 : 2, ChannelOf(visual.data->red_mask),
                                   ChannelOf(visual.data->green_mask), ChannelOf(visual.data->blue_mask), 0};
            }
        }
    }
    return std::nullopt;
}

// Sends `count` items from `first` by `send(first, count)` in as few requests
// of `bytesPerRequest` as they fit in.
template <typename Item, typename Send>
void InRequests(const Item* first, std::size_t count, std::size_t bytesPerRequest, Send send) {
    // With 262128 bytes to fill, a request takes 65532 points of 4 bytes or 32766 segments of 8.
    // The result must not be 0, or the loop would never advance; a count of 0 sends nothing.
    const std::size_t perRequest = bytesPerRequest / sizeof(Item);
    for (std::size_t sent = 0; sent < count;) {
        const std::size_t part = std::min(perRequest, count - sent);
        send(first + sent, static_cast<uint32_t>(part));
        sent += part;
    }
}

}  // namespace

std::unique_ptr<X11Frames> X11Frames::For(xcb_connection_t* connection, xcb_window_t id) {
    const std::optional<PixelLayout> layout = LayoutOf(connection, id);
    if (!layout) return nullptr;
    std::unique_ptr<X11Frames> put(new X11Frames(connection, id, *layout));
    // Set before the first frame is recorded, so that this frame can already list as segments the
    // lines the server draws on the same pixels.
    put->trail_.SetServerLines(X11ServerLines(connection, id));
    return put;
}

X11Frames::X11Frames(xcb_connection_t* connection, xcb_window_t window, const PixelLayout& layout)
    : connection_(connection), window_(window), layout_(layout) {
    // As much in one request as its largest size holds, after the request's own 12 bytes.
    bytesPerRequest_ = std::size_t{xcb_get_maximum_request_length(connection_)} * 4 - 12;
}

X11Frames::~X11Frames() {
    for (const PenContext& pen : pens_) xcb_free_gc(connection_, pen.context);
    // Sends the frees now, since no later pass of a loop is certain to flush them.
    xcb_flush(connection_);
}

void X11Frames::DrawFrame(int width, int height, ClipRect reach,
                                               const std::function<void(DrawingSurface&)>& draw) {
    // Cleared here and not after sending, because Redraw needs the last frame's lists.
    trail_.Clear();
    RecordingCanvas canvas(trail_, width, height, layout_, reach);
    // The canvas lives only for this call, so draw must not keep a reference to it.
    draw(canvas);
    PutTrail();
}

void X11Frames::Redraw() { PutTrail(); }

xcb_gcontext_t X11Frames::ContextFor(uint32_t pixel) {
    // A plain search is enough for a few pens. Entries are not dropped before the destructor, so a
    // drawing with many different colours would make the list and the server's contexts grow.
    for (const PenContext& pen : pens_)
        if (pen.pixel == pixel) return pen.context;
    const xcb_gcontext_t context = MakeCanvasContext(connection_, window_, pixel);
    pens_.push_back({pixel, context});
    return context;
}

void X11Frames::PutTrail() {
    // The pens share one array of points and one of segments, and each pen holds just its counts.
    // After a pen with 5 points and 2 segments, the next one's begin at point 5 and segment 2.
    const auto* point = reinterpret_cast<const xcb_point_t*>(trail_.Points().data());
    const auto* segment = reinterpret_cast<const xcb_segment_t*>(trail_.Segments().data());
    for (const PixelTrail::Pen& pen : trail_.Pens()) {
        // Skipped before ContextFor, so a pen that drew nothing costs no context; with both counts
        // 0 the two pointers stand right as they are.
        if (pen.points == 0 && pen.segments == 0) continue;
        const xcb_gcontext_t context = ContextFor(pen.pixel);
        // Within a pen the order of segments and points makes no difference, as both have one
        // colour. Between pens it does: the server draws in the order of the requests, and a later
        // pen covers an earlier one.
        InRequests(segment, pen.segments, bytesPerRequest_, [&](const xcb_segment_t* first, uint32_t count) {
            xcb_poly_segment(connection_, window_, context, count, first);
        });
        InRequests(point, pen.points, bytesPerRequest_, [&](const xcb_point_t* first, uint32_t count) {
            // Coordinates count from the window's origin and not from the previous point, so a
            // list can be cut between requests at any point.
            xcb_poly_point(connection_, XCB_COORD_MODE_ORIGIN, window_, context, count, first);
        });
        segment += pen.segments;
        point += pen.points;
    }
}

}  // namespace veltra
