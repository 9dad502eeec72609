#pragma once

#include <Qt>

#include "saver_input.h"

namespace veltra {

// Qt's name for a mouse button as the saver's input rules know it.
inline MouseButton MouseButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MouseButton::Left;
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::Other;
    }
}

}  // namespace veltra
