#pragma once

#include <memory>
#include <optional>

#include "x11_saver_window.h"
#include "screen_hold.h"
#include "screen_shape.h"
#include "tick_count.h"
#include "x11_raw_input.h"
#include "x11_root_window.h"
#include "x11_window_watch.h"

namespace veltra {

// The saver's own window on Qt: frameless, over the whole desktop (every
// monitor), above every other window with the keyboard and the pointer held,
// the pointer hidden. It hands TMainForm the keys, buttons and pointer
// movements: on X11 the raw ones of the X server's devices (X11RawInput),
// which come whatever another client holds and never for a pointer the server
// moves itself; elsewhere Qt's, with positions global, in logical pixels.
class X11MainForm : public X11SaverWindow {
public:
    // The tick source and the screen are there for tests to replace.
    explicit X11MainForm(Application& application, TickSource& ticks = SystemTicks(),
                        ScreenShape screen = X11DesktopShape());
    ~X11MainForm() override { Form().FormDestroy(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Maximize() override;
    void ShowCursor(bool show) override;
    PixelSize ScreenSize() override;
    // A monitor came or went: the window covers the new desktop, black, and
    // the solid goes on from where it is.
    void FollowDesktop();

    ScreenShape screen_;
    DesktopWatch desktopWatch_{[this] { FollowDesktop(); }};
    // Qt tells of no change of the X screen's size that leaves its monitors as they were.
    std::unique_ptr<X11WindowWatch> rootWindow_;
    std::optional<ScreenHold> hold_;
    std::unique_ptr<X11RawInput> rawInput_;
};

}  // namespace veltra
