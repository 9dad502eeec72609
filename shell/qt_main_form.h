#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "application.h"
#include "main_form.h"
#include "screen_shape.h"
#include "tick_count.h"

namespace veltra {

// The saver window on Qt: a frameless window over the whole screen that hosts
// TMainForm. It hands the form its input, its paints and its system commands,
// and gives it the window's own pixels to draw on.
//
// Those pixels are Qt's backing store for the window, the one copy there is: a
// frame is drawn straight into it and only the rectangle the frame touched is
// flushed to the screen. A paint that the window system asks for blackens what
// it asks for.
class QtMainForm : public QWidget, private SaverWindowHost {
public:
    // The tick source and the screen are there for tests to replace.
    explicit QtMainForm(Application& application, TickSource& ticks = SystemTicks(),
                        ScreenShape screen = PrimaryScreenShape());
    ~QtMainForm() override;

    void FormCreate() { form_.FormCreate(); }
    void AppIdle(Application&, bool& done) { form_.AppIdle(done); }
    void WMSysCommand(SysCommandMessage& message) { form_.WMSysCommand(message); }

    const AnimationState& State() const { return form_.State(); }
    // What the window's pixels hold now.
    QImage Image() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Watches the window's own expose events; see the definition.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Maximize() override;
    void ShowCursor(bool show) override;
    DesktopSize ScreenSize() override;
    void SetOnIdle(std::function<void(bool& done)> handler) override;
    void DrawOnCanvas(const std::function<void(DrawingSurface&)>& draw) override;
    void Close() override { close(); }
    void DefaultSysCommand(SysCommandMessage& message) override;

    // The part of the window that drawing can reach, in device pixels.
    ClipRect ClipBox() const;

    Application& application_;
    ScreenShape screen_;
    TMainForm form_;
    bool framesDrawn_ = false;
    bool leftPressed_ = false;
    QPoint pointer_;  // where the pointer was last seen, in global coordinates
};

}  // namespace veltra
