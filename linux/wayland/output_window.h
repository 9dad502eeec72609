#pragma once

#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <memory>

#include "output_surface.h"
#include "saver_input.h"
#include "surface_globals.h"

namespace veltra {

// One of the saver's windows on Wayland: full screen on one output, where it
// shows its part of the one desktop, black after every paint, the pointer
// hidden over it. Its input goes to its listener in the desktop's coordinates.
//
// Every configure that the compositor sends (the full-screen size, an output
// that changes) is answered with the whole window painted and committed: a
// window that answered only with what Qt held could stay without content on
// an output that never showed it.
//
// Where the compositor offers the saver surfaces of its own (`globals`), the
// window's pixels are an OutputSurface over it, which every paint turns black
// with the window and every frame is drawn on; Qt's own pixels below stay black.
class OutputWindow : public QWidget {
public:
    // What the window's input is to the saver; positions are in the desktop's
    // device pixels.
    class Listener {
    public:
        virtual void KeyDown() = 0;
        virtual void ButtonDown(MouseButton button) = 0;
        virtual void ButtonUp(MouseButton button, PointerPosition at) = 0;
        virtual void PointerAt(PointerPosition at) = 0;

    protected:
        ~Listener() = default;
    };

    // `origin`: where the output's first pixel lies on the desktop, in device pixels.
    OutputWindow(QScreen& screen, QPoint origin, Listener& listener, SurfaceGlobals* globals);

    QScreen* Screen() const { return screen_; }  // null once the output is gone
    QPoint Origin() const { return origin_; }
    void SetOrigin(QPoint origin) { origin_ = origin; }
    // Shows the window full screen on its output.
    void ShowOnOutput();
    // Whether the window stands full screen on its output, where frames are to
    // be drawn on it; until then it is black, and the next frame after shows
    // its part of the solid whole.
    bool Shown() const { return shown_; }
    // The surface that frames are drawn on; none where frames go to the
    // window's backing store.
    OutputSurface* Surface() const { return surface_.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PointerPosition OnDesktop(QPointF local) const;
    // Turns `rect` of the window's own surface black, made anew over the
    // window's surface where there is none or it has another size.
    void PaintSurfaceBlack(const QRect& rect);

    QPointer<QScreen> screen_;
    QPoint origin_;
    Listener& listener_;
    SurfaceGlobals* globals_;
    std::unique_ptr<OutputSurface> surface_;
    enum class Placement { Shown, Leaving, Placed };
    Placement placement_ = Placement::Shown;
    bool shown_ = false;
};

}  // namespace veltra
