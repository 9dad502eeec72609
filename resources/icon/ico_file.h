#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace veltra {

// One image of an icon group: an indexed picture and the depth it is stored at,
// 4 bits per pixel (at most 16 colours) or 8 (at most 256).
struct IconGroupImage {
    QImage pixels;  // Format_Indexed8, square, at most 255 pixels a side
    int bitsPerPixel;
};

// The bytes of an .ico file holding the images in the order given, each as a
// palette bitmap with an all-opaque mask, the way icon groups are stored.
QByteArray IcoFile(const QList<IconGroupImage>& images);

}  // namespace veltra
