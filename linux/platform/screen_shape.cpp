#include "screen_shape.h"

#include <QGuiApplication>
#include <QScreen>


namespace veltra {

namespace {

// The logical geometry that Qt turns into `device` when it converts through
// `screen`, which scales around its own corner.
QRect LogicalThrough(const ScreenShape& screen, const QRect& device) {
    const QPointF corner = screen.geometry.topLeft();
    const qreal ratio = screen.devicePixelRatio;
    return QRectF(corner + (QPointF(device.topLeft()) - corner) / ratio, QSizeF(device.size()) / ratio)
        .toRect();
}

}  // namespace

ScreenShape DesktopShapeOf(const QList<ScreenShape>& screens, const QRect& rootWindow) {
    if (screens.isEmpty()) return {};
    QRect desktop = rootWindow;
    for (const ScreenShape& screen : screens) desktop |= screen.DeviceRect();
    // The screen that converts must be the one that holds the centre of the
    // geometry it yields; the primary screen when none does, as on a desktop
    // whose centre falls between its screens.
    for (const ScreenShape& screen : screens) {
        const QRect logical = LogicalThrough(screen, desktop);
        if (screen.geometry.contains(logical.center())) return {logical, screen.devicePixelRatio};
    }
    return {LogicalThrough(screens.first(), desktop), screens.first().devicePixelRatio};
}

ScreenShape DesktopShape(const QRect& rootWindow) {
    QList<ScreenShape> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append({screen->geometry(), screen->devicePixelRatio()});
    return DesktopShapeOf(screens, rootWindow);
}

DesktopWatch::DesktopWatch(std::function<void()> changed) {
    settle_.setSingleShot(true);
    settle_.setInterval(0);
    connect(&settle_, &QTimer::timeout, this, std::move(changed));
    for (QScreen* screen : QGuiApplication::screens()) Watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        Watch(screen);
        settle_.start();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, &settle_, qOverload<>(&QTimer::start));
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, &settle_, qOverload<>(&QTimer::start));
}

void DesktopWatch::Watch(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, &settle_, qOverload<>(&QTimer::start));
    // A screen given another ratio tells of it as another logical resolution.
    connect(screen, &QScreen::logicalDotsPerInchChanged, &settle_, qOverload<>(&QTimer::start));
}

}  // namespace veltra
