#include "pixel_layout.h"

#include <gtest/gtest.h>

namespace veltra {
namespace {

TEST(PixelLayout, PutsEachChannelsTopBitsInItsPlace) {
    struct Case {
        const char* layout;
        PixelLayout pixels;
        uint32_t color, expected;  // 0x00BBGGRR, and the pixel that shows it
    };
    const Case cases[] = {
        {"8 bits a channel", kXrgb8888, 0x00336699, 0xFF996633},
        {"8 bits a channel, blue on top", kXbgr8888, 0x00336699, 0xFF336699},
        {"8 bits a channel, padding below", kRgbx8888, 0x00336699, 0x996633FF},
        // A wider channel repeats the top bits below: 0xFF is all ones, 0x80 is 0x202.
        {"10 bits a channel, black", kXrgb2101010, 0x00000000, 0xC0000000},
        {"10 bits a channel, white", kXrgb2101010, 0x00FFFFFF, 0xFFFFFFFF},
        {"10 bits a channel", kXrgb2101010, 0x000080FF, 0xC0000000 | 0x3FF << 20 | 0x202 << 10},
        {"10 bits a channel, blue on top", kXbgr2101010, 0x000080FF, 0xC0000000 | 0x202 << 10 | 0x3FF},
        // A narrower one keeps the top bits.
        {"5, 6 and 5 bits, green", kRgb565, 0x0000FF00, 0x07E0},
        {"5, 6 and 5 bits", kRgb565, 0x00FF80F8, 0xF800 | 0x20 << 5 | 0x1F},
        {"5 bits a channel", kRgb555, 0x00FF80F8, 0x7C00 | 0x10 << 5 | 0x1F},
    };
    for (const auto& c : cases) EXPECT_EQ(c.pixels.ValueOf(c.color), c.expected) << c.layout;
}

}  // namespace
}  // namespace veltra
