#pragma once

#include "foreign_window.h"
#include "x11_saver_window.h"
#include "tick_count.h"

namespace veltra {

// The saver embedded in a foreign window (saver_placement.h): a window of ours
// inside it, which it fills and whose size it follows, transparent to input.
// The foreign window's program owns input and the pointer and ends the saver
// itself; when its window goes away, the saver ends too. On the root
// window the saver is the desktop instead: a window of its own over the whole
// X screen, beneath every other one and in no taskbar.
class X11HostedForm : public X11SaverWindow {
public:
    X11HostedForm(Application& application, ForeignWindow& foreign,
                   TickSource& ticks = SystemTicks());
    ~X11HostedForm() override { Form().FormDestroy(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Maximize() override;
    // The pointer is the foreign window's program's to show or hide.
    void ShowCursor(bool) override {}
    PixelSize ScreenSize() override;

    // The whole foreign window, in our logical pixels.
    QRect ForeignArea() const;

    ForeignWindow& foreign_;
};

}  // namespace veltra
