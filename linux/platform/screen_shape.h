#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>

class QScreen;

namespace veltra {

// Where a window lies in logical pixels, and how many device pixels make one
// logical pixel. For one of Qt's screens the top-left corner is the same in both
// units, and only the size is scaled.
struct ScreenShape {
    QRect geometry;
    qreal devicePixelRatio = 1;

    QSize DeviceSize() const { return (QSizeF(geometry.size()) * devicePixelRatio).toSize(); }
    QRect DeviceRect() const { return QRect(geometry.topLeft(), DeviceSize()); }
};

// The desktop that the saver covers: the bounding rectangle of all the screens,
// primary first, and of the X screen's root window, all in device pixels. On
// X11 the root window is the whole X screen, which its monitors may not cover
// (a head that RandR does not know of, a screen larger than its monitors); off
// X11 it is empty. The result is the logical geometry that a window must take
// to cover exactly that rectangle, with the ratio Qt will draw it at: Qt
// converts a window's geometry through the screen that holds its centre,
// around that screen's corner. Empty when there are no screens.
ScreenShape DesktopShapeOf(const QList<ScreenShape>& screens, const QRect& rootWindow = {});

// The desktop as the window system has it now, with `rootWindow` (DesktopShapeOf).
ScreenShape DesktopShape(const QRect& rootWindow = {});

// Calls `changed` when the desktop may have taken another shape: a screen added
// or removed, one of them moved, resized or given another ratio, or whatever
// else MayHaveChanged is told of. A burst of such news, as one monitor plugged
// in brings, makes one call, from the event loop once the burst is over.
class DesktopWatch : public QObject {
public:
    explicit DesktopWatch(std::function<void()> changed);

    // News that Qt does not tell of, such as an X screen resized under monitors that stay as they were.
    void MayHaveChanged() { settle_.start(); }

private:
    void Watch(QScreen* screen);

    QTimer settle_;
};

}  // namespace veltra
