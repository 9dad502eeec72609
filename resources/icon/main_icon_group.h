#pragma once

#include <QList>

#include "ico_file.h"

namespace veltra {

// The icon group "MAINICON": 32, 16 and 48 pixels in 16 colours, then 32, 48
// and 16 pixels in 256 colours, in that order, all pictures of the solid.
QList<IconGroupImage> MainIconGroup();

}  // namespace veltra
