#pragma once

#include "foreign_window.h"
#include "qt_saver_window.h"
#include "tick_count.h"

namespace veltra {

// The saver inside a window that a screen-saver host hands it: a window of
// ours inside the host's, which it fills and whose size it follows,
// transparent to input. The host owns input and the pointer and ends the
// program itself; when its window goes away, the saver ends too. On the root
// window the saver is the desktop instead: a window of its own over the whole
// X screen, beneath every other one and in no taskbar.
class QtHostedForm : public QtSaverWindow {
public:
    QtHostedForm(Application& application, HostWindow& host, TickSource& ticks = SystemTicks());
    ~QtHostedForm() override { Form().FormDestroy(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Maximize() override;
    // The pointer is the host's to show or hide.
    void ShowCursor(bool) override {}
    DesktopSize ScreenSize() override;

    // The host's whole window, in our logical pixels.
    QRect HostArea() const;

    HostWindow& host_;
};

}  // namespace veltra
