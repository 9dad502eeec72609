#pragma once

#include <QImage>

namespace veltra {

// The icon's picture: one frame of the saver's own solid, drawn by the frame
// step onto a black square at the saver's scale and then scaled down to
// `size` pixels. Format_RGB32.
QImage SolidPicture(int size);

// The picture reduced to an indexed image with at most `colors` colours (16 or
// 256): 16 map onto the classic 16-colour palette, 256 onto a ramp from black to
// the line colour.
QImage IndexedSolidPicture(int size, int colors);

}  // namespace veltra
