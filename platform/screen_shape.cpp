/*
 * Asks Qt for the primary screen on each call and copies its geometry and ratio.
 */
#include "screen_shape.h"

#include <QGuiApplication>
#include <QScreen>

namespace veltra {

ScreenShape PrimaryScreenShape() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return {screen->geometry(), screen->devicePixelRatio()};
}

}  // namespace veltra
