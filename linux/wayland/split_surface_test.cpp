#include "split_surface.h"

#include <gtest/gtest.h>

#include <QImage>

#include "image_canvas.h"

namespace veltra {
namespace {

// Lines drawn through a SplitSurface onto two images side by side and one above
// the other, each the part of the desktop at its origin, leave the pixels of
// the same lines drawn on one image of the whole desktop: lines that cross from
// one part to the next, end on the seam, or lie far off every part included.
TEST(SplitSurfaceTest, PartsTogetherHoldThePixelsOfTheWholeDesktop) {
    const QSize desktop(300, 200);
    const ClipRect clip{0, 0, 300, 200};
    const QRect partRects[] = {{0, 0, 170, 120}, {170, 0, 130, 120}, {0, 120, 300, 80}};
    const int16_t lines[][4] = {
        {10, 10, 290, 190}, {169, 5, 171, 115}, {170, 119, 170, 121}, {299, 0, 0, 199},
        {-30000, 60, 30000, 61}, {150, -20000, 151, 20000}, {5, 150, 250, 40},
    };

    QImage whole(desktop, QImage::Format_RGB32);
    whole.fill(Qt::black);
    ImageCanvas wholeCanvas(whole, [&] { return clip; });

    std::vector<QImage> parts;
    for (const QRect& rect : partRects) parts.emplace_back(rect.size(), QImage::Format_RGB32);
    std::vector<std::unique_ptr<ImageCanvas>> canvases;
    std::vector<DrawingSurface*> surfaces;
    for (size_t i = 0; i < parts.size(); ++i) {
        parts[i].fill(Qt::black);
        canvases.push_back(std::make_unique<ImageCanvas>(parts[i], [&] { return clip; }, partRects[i].topLeft()));
        surfaces.push_back(canvases.back().get());
    }
    SplitSurface split(surfaces, [&] { return clip; });
    EXPECT_EQ(split.ClipBox(), clip);

    for (DrawingSurface* surface : {static_cast<DrawingSurface*>(&wholeCanvas), static_cast<DrawingSurface*>(&split)}) {
        surface->SetPenColor(0x0000FF00);
        for (const auto& line : lines) {
            surface->MoveTo(line[0], line[1]);
            surface->LineTo(line[2], line[3]);
        }
    }
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts[i], whole.copy(partRects[i])) << "part " << i;
}

}  // namespace
}  // namespace veltra
