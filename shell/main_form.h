#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "animation_state.h"
#include "application.h"
#include "image_canvas.h"
#include "screen_shape.h"
#include "system_command.h"
#include "tick_count.h"

class QPainter;

namespace veltra {

// The saver window: it covers the screen in black, hides the pointer and
// animates the solid from the application's idle hook, one frame per call. A
// key, a left click, or a mouse movement more than 1000 ms after its creation
// closes it. The animation state is its own fields.
//
// Its pixels live in an image of the window's size in device pixels. A frame
// is drawn straight into the image, and only the rectangle it touched is then
// shown; a paint that the window system asks for blackens what it asks for.
class TMainForm : public QWidget, private AnimationState {
public:
    // The tick source and the screen are there for tests to replace.
    explicit TMainForm(Application& application, TickSource& ticks = SystemTicks(),
                       ScreenShape screen = PrimaryScreenShape());
    ~TMainForm() override;

    void FormCreate();
    void FormClick();
    void FormKeyDown();
    void FormMouseMove();
    void FormDestroy();
    void AppIdle(Application& sender, bool& done);
    // `canvas` draws into the window's image, clipped to the area being repainted.
    void FormPaint(QPainter& canvas);
    void WMSysCommand(SysCommandMessage& message);

    const AnimationState& State() const { return *this; }
    const QImage& Image() const { return image_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Watches the window's own expose events; see the definition.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The part of the window that drawing can reach, in device pixels.
    ClipRect ClipBox() const;
    // Shows the part of the image that the last frame touched.
    void ShowFrame();

    Application& application_;
    TickSource& ticks_;
    ScreenShape screen_;
    QImage image_;
    ImageCanvas canvas_;
    QRect showingFrame_;  // while a frame is being shown, the part that is the frame's own
    bool leftPressed_ = false;
    QPoint pointer_;  // where the pointer was last seen, in global coordinates
};

}  // namespace veltra
