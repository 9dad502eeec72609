/*
 * Builds a list of pictures in several sizes, each paired with its storage depth.
 */
#include "main_icon_group.h"

#include "solid_picture.h"

namespace veltra {

QList<IconGroupImage> MainIconGroup() {
    struct Image {
        int size, colors, bitsPerPixel;
    };
    // Each colour count just fills its depth: 16 is 1 << 4.
    constexpr Image kOrder[] = {
        {32, 16, 4}, {16, 16, 4}, {48, 16, 4}, {32, 256, 8}, {48, 256, 8}, {16, 256, 8},
    };
    QList<IconGroupImage> group;
    for (const Image& image : kOrder)
        group.append({IndexedSolidPicture(image.size, image.colors), image.bitsPerPixel});
    return group;
}

}  // namespace veltra
