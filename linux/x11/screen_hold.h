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
// another covers part of it, and it holds the keyboard and the pointer, so that a
// window that opens meanwhile takes neither the view nor the input. When another
// program holds the keyboard or the pointer, the hold tries again for about a
// second and then goes on without it; from then on the window takes the keyboard
// focus, and tries once more to hold what it lacks, each time it comes back on
// top. Everything held is released when the window is hidden or the hold ends.
//
// The X server says when another window covers this one, except under a
// compositing manager, where every window counts as uncovered; so the window
// also raises itself four times a second, which costs nothing while it is on top.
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
    void Obscured();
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
    bool obscuredDuringPause_ = false;
    QTimer keepOnTop_;
};

}  // namespace veltra
