/*
 * Copies a rectangle of a QImage to the same place in a window with PutImage requests, on the
 * connection that X11Connection returns. For first checks that the server takes the image's bytes
 * unconverted: byte order, channel masks, pixel size and row padding must all fit, or it returns
 * null. Put then clips the rectangle, packs its rows into a buffer kept between calls and sends
 * them in bands no larger than a request may be. The connection is borrowed and must outlive the
 * object, whose destructor still frees its graphics context on it.
 */
#include "x11_frame_put.h"

#include <QImage>
#include <QWindow>
#include <algorithm>
#include <cstring>

#include "x11_connection.h"

namespace veltra {

namespace {

// Eight bits at shift 16 give 0xFF, moved up to 0xFF0000. A channel must have fewer than 32 bits,
// since a shift by the full width is undefined.
uint32_t MaskOf(PixelLayout::Channel channel) {
    return ((uint32_t{1} << channel.bits) - 1) << channel.shift;
}

bool HostIsLittleEndian() {
    const uint16_t one = 1;
    uint8_t first;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

// The depth and visual of `window`'s pixels, when they hold `layout`'s
// channels where `layout` has them; depth 0 otherwise.
uint8_t DepthHolding(xcb_connection_t* connection, xcb_window_t window, const PixelLayout& layout) {
    // This waits for a reply from the server, a cost for setting up and not for each frame.
    const X11Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    if (!attributes) return 0;
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem; xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth)) {
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual)) {
                if (visual.data->visual_id != attributes->visual) continue;
                const bool same = visual.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                                  visual.data->red_mask == MaskOf(layout.red) &&
                                  visual.data->green_mask == MaskOf(layout.green) &&
                                  visual.data->blue_mask == MaskOf(layout.blue);
                return same ? depth.data->depth : 0;
            }
        }
    }
    return 0;
}

// Bits per pixel of the server's images of `depth`, with 32-bit row padding; 0 for any other padding.
int BitsPerPixel(xcb_connection_t* connection, uint8_t depth) {
    // Depth and storage size differ: pixels of depth 24 are commonly stored in 32 bits, and it is
    // the storage that must match the image.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == depth) return format.data->scanline_pad == 32 ? format.data->bits_per_pixel : 0;
    return 0;
}

}  // namespace

std::unique_ptr<X11FramePut> X11FramePut::For(const QWindow& window, const PixelLayout& layout) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return nullptr;
    // Pixels go to the server in this processor's byte order.
    const bool serverOrder = xcb_get_setup(connection)->image_byte_order ==
                             (HostIsLittleEndian() ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST);
    const auto id = static_cast<xcb_window_t>(window.winId());
    const uint8_t depth = DepthHolding(connection, id, layout);
    if (!serverOrder || depth == 0 || BitsPerPixel(connection, depth) != 8 * layout.bytes) return nullptr;
    return std::unique_ptr<X11FramePut>(new X11FramePut(connection, id, depth, layout.bytes));
}

X11FramePut::X11FramePut(xcb_connection_t* connection, xcb_window_t window, uint8_t depth, int bytesPerPixel)
    : connection_(connection),
      window_(window),
      gc_(xcb_generate_id(connection)),
      depth_(depth),
      bytesPerPixel_(bytesPerPixel) {
    // No exposure events for parts that a put could not show: the window's
    // expose handling covers those.
    const uint32_t noExposures = 0;
    xcb_create_gc(connection_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

X11FramePut::~X11FramePut() {
    xcb_free_gc(connection_, gc_);
    xcb_flush(connection_);
}

void X11FramePut::Put(const QImage& pixels, const QRect& part) {
    const QRect inside = part & pixels.rect();
    // An empty part must stop here, as a width of 0 would make rowBytes 0 and the division below
    // fail.
    if (inside.isEmpty()) return;
    // Rows padded to 32 bits, and as many in one request as its largest size holds.
    const std::size_t rowBytes = (static_cast<std::size_t>(inside.width()) * bytesPerPixel_ + 3) & ~std::size_t{3};
    constexpr std::size_t kHeaderBytes = 24;
    // The server's limit counts units of 4 bytes. At 65535 units, 262116 bytes are left for
    // pixels, so rows of 4000 bytes go 65 to a request.
    const std::size_t largest = std::size_t{xcb_get_maximum_request_length(connection_)} * 4 - kHeaderBytes;
    // At least 1, since the loop below steps by this number and would not end with 0.
    const int rowsPerPut = static_cast<int>(std::max<std::size_t>(1, largest / rowBytes));
    rows_.resize(rowBytes * std::min(rowsPerPut, inside.height()));
    for (int top = inside.top(); top <= inside.bottom(); top += rowsPerPut) {
        // QRect's bottom is the last row inside, hence the 1 added. A part 150 rows high, at 65 to
        // a request, goes as 65, 65 and 20.
        const int rows = std::min(rowsPerPut, inside.bottom() + 1 - top);
        // Rows are gathered without the image's own stride. The padding at a row's end is not
        // written and may hold old bytes, which the server ignores.
        for (int row = 0; row < rows; ++row)
            std::memcpy(rows_.data() + row * rowBytes,
                        pixels.constScanLine(top + row) + inside.left() * bytesPerPixel_,
                        static_cast<std::size_t>(inside.width()) * bytesPerPixel_);
        // xcb has copied or sent the data when this returns, so the next band can reuse rows_.
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, static_cast<uint16_t>(inside.width()),
                      static_cast<uint16_t>(rows), static_cast<int16_t>(inside.left()), static_cast<int16_t>(top), 0,
                      depth_, static_cast<uint32_t>(rowBytes * rows), rows_.data());
    }
    xcb_flush(connection_);
}

}  // namespace veltra
