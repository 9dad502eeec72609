#pragma once

#include "host_window.h"
#include "qt_saver_window.h"
#include "tick_count.h"

namespace veltra {

// The saver inside a window that a screen-saver host hands it: a window of
// ours that fills the host's window and follows its size, transparent to
// input; on the root window it lies beneath every other one, as the desktop
// does. The host owns input and the pointer and ends the program itself; when
// its window goes away, the saver ends too.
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
