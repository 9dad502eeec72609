/*
 * Finds out which pixels the X server lights for given line segments by having it draw them off
 * screen and reading the image back. X11ServerLines passes ServerLines::Judge a callback, and each
 * call of it runs DrawOnX11Pixmap with a pixmap and context of its own. An empty result stands for
 * failure at any step.
 */
#include "x11_server_lines.h"

#include <cstddef>
#include <cstdint>

#include "x11_reply.h"

namespace veltra {

namespace {

// How the server lays out the pixels of an image of `depth`: the bits of one
// pixel and the bits a row is padded to. 0 bits when it names none.
xcb_format_t FormatOf(xcb_connection_t* connection, uint8_t depth) {
    // The setup data belongs to the connection and is already on the client, so this costs no
    // round trip and must not be freed.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == depth) return *format.data;
    return {};
}

}  // namespace

xcb_gcontext_t MakeCanvasContext(xcb_connection_t* connection, xcb_drawable_t drawable, uint32_t pixel) {
    const xcb_gcontext_t context = xcb_generate_id(connection);
    // The values must stand in the order of their mask bits: foreground, cap style, graphics
    // exposures. The line width stays at its default of 0, which is what makes the lines thin.
    const uint32_t values[] = {pixel, XCB_CAP_STYLE_NOT_LAST, 0};
    xcb_create_gc(connection, context, drawable, XCB_GC_FOREGROUND | XCB_GC_CAP_STYLE | XCB_GC_GRAPHICS_EXPOSURES,
                  values);
    return context;
}

std::vector<bool> DrawOnX11Pixmap(xcb_connection_t* connection, xcb_drawable_t drawable,
                                  const std::vector<LineSegment>& segments, int width, int height) {
    const X11Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, drawable), nullptr));
    if (!geometry) return {};
    const xcb_format_t format = FormatOf(connection, geometry->depth);
    // Pixels of whole bytes, as every depth the saver draws at has.
    if (format.bits_per_pixel < 8 || format.bits_per_pixel % 8 != 0 || format.scanline_pad == 0) return {};

    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, geometry->depth, pixmap, drawable, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height));
    // The frame's own kind of context, black first.
    const xcb_gcontext_t context = MakeCanvasContext(connection, pixmap, 0);
    // A new pixmap's contents are undefined, so without this fill stray pixels could read as lit.
    const xcb_rectangle_t whole{0, 0, static_cast<uint16_t>(width), static_cast<uint16_t>(height)};
    xcb_poly_fill_rectangle(connection, pixmap, context, 1, &whole);
    const uint32_t lit[] = {~uint32_t{0} >> (32 - geometry->depth)};  // every bit of the depth
    xcb_change_gc(connection, context, XCB_GC_FOREGROUND, lit);
    // The cast needs LineSegment to have the layout of xcb_segment_t, four 16-bit coordinates.
    xcb_poly_segment(connection, pixmap, context, static_cast<uint32_t>(segments.size()),
                     reinterpret_cast<const xcb_segment_t*>(segments.data()));
    // The drawing requests are unchecked; if the pixmap could not be made, this request fails as
    // well and yields no reply.
    const X11Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height), ~uint32_t{0}),
        nullptr));
    // Freed before the reply is tested, so that the failure path leaves nothing on the server.
    xcb_free_gc(connection, context);
    xcb_free_pixmap(connection, pixmap);
    if (!image) return {};

    const std::size_t pixelBytes = format.bits_per_pixel / 8;
    const std::size_t rowBits = static_cast<std::size_t>(width) * format.bits_per_pixel;
    // Rounds the row up to whole pad units: 10 pixels of 8 bits padded to 32 make 80 bits, so 3
    // units, 96 bits or 12 bytes.
    const std::size_t stride = (rowBits + format.scanline_pad - 1) / format.scanline_pad * format.scanline_pad / 8;
    if (static_cast<std::size_t>(xcb_get_image_data_length(image.get())) < stride * static_cast<std::size_t>(height))
        return {};
    const uint8_t* data = xcb_get_image_data(image.get());
    std::vector<bool> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = data + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            // Black is all bits clear in either byte order; lit is some bits set.
            const uint8_t* pixel = row + static_cast<std::size_t>(x) * pixelBytes;
            bool any = false;
            for (std::size_t b = 0; b < pixelBytes; ++b) any = any || pixel[b] != 0;
            pixels[static_cast<std::size_t>(y) * width + x] = any;
        }
    }
    return pixels;
}

ServerLines X11ServerLines(xcb_connection_t* connection, xcb_drawable_t drawable) {
    // The lambda captures the parameters by reference, so it may only be called before this
    // function returns.
    return ServerLines::Judge([&](const std::vector<LineSegment>& segments, int width, int height) {
        return DrawOnX11Pixmap(connection, drawable, segments, width, height);
    });
}

}  // namespace veltra
