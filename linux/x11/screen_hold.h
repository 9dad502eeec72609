#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>

class QWindow;
struct xcb_connection_t;

namespace veltra {

// Holds the screen for the saver's own full-screen window while it is shown: the
// window stays above every other window, taking its place on top again whenever
// another window appears or moves in the stack, and it holds the keyboard and
// the pointer, so that a window that opens meanwhile takes neither the view nor
// the input. When another program holds the keyboard or the pointer, the hold
// tries again for about a second and then goes on without it; from then on the
// window takes the keyboard focus, and tries once more to hold what it lacks,
// each time it comes back on top. Everything held is released when the window
// is hidden or the hold ends.
//
// The X server tells of every window that is mapped, restacked, moved or
// resized beside this one, whether or not a compositing manager shows the
// windows (which would count every window as uncovered): between two of them
// the hold asks nothing of the server and wakes nobody.
//
// For a window that bypasses the window manager (Qt::BypassWindowManagerHint),
// which would otherwise decide where it stacks; create the hold before the
// window is shown. Without X11 the hold does nothing.
class ScreenHold : public QObject, private QAbstractNativeEventFilter {
public:
    explicit ScreenHold(QWindow& window);
    ~ScreenHold() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    void Begin();
    void TryToHold();
    void RetryOrGiveUp();
    // Asks to hear of the windows beside this one, unless this program hears of them already.
    void WatchSiblings();
    void SiblingChanged();
    void ComeBackOnTop();
    void Release();
    uint32_t XWindow() const;  // the window's id on the X server

    QWindow& window_;
    xcb_connection_t* connection_ = nullptr;
    bool begun_ = false;
    bool keyboardHeld_ = false;
    bool pointerHeld_ = false;
    QTimer retry_;
    QElapsedTimer tryingSince_;
    // Two programs that each keep their window on top would trade places as
    // fast as the server lets them; this one comes back at most ten times a second.
    QTimer backOnTopPause_;
    bool changedDuringPause_ = false;
    uint32_t root_ = 0;  // the parent of the window and of every window beside it
    bool hearsSiblings_ = false;  // because the hold asked, and only then
};

}  // namespace veltra
