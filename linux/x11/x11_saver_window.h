#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "application.h"
#include "main_form.h"
#include "tick_source.h"
#include "x11_frames.h"

namespace veltra {

// A window on Qt that hosts the saver's behaviour, TMainForm: it runs the
// form's frames from the application's loop and gives the form the window's
// own pixels to draw on. Where the window lies, and what it does with input,
// is for the kind of window built on it to say.
//
// On X11 the X server holds the pixels, the one copy there is: the window's
// background is black, which the server paints on map and on every expose,
// Qt paints nothing and keeps no backing store, and a frame's pixels go to the
// server alone (X11Frames); an expose draws the last frame again. Elsewhere
// the pixels are Qt's backing store, a frame is drawn straight into it and
// only the rectangle it touched is flushed, and a paint blackens what it asks
// for.
// The window built on it runs the form's FormDestroy in its own destructor,
// while the host calls that it makes are still its own.
class X11SaverWindow : public QWidget, protected SaverWindowHost {
public:
    X11SaverWindow(Application& application, TickSource& ticks);

    void FormCreate() { form_.FormCreate(); }
    uint32_t AppIdle() { return form_.AppIdle(); }

    const AnimationState& State() const { return form_.State(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // None on X11, where the server paints and Qt keeps no pixels.
    QPaintEngine* paintEngine() const override;
    void showEvent(QShowEvent* event) override;
    // Watches the window's own expose events; see the definition.
    bool eventFilter(QObject* watched, QEvent* event) override;

    void SetFrameHandler(FrameHandler frame) override;
    void DrawOnCanvas(const std::function<void(DrawingSurface&)>& draw) override;
    void Close() override { close(); }

    TMainForm& Form() { return form_; }

private:
    // Says in one line that the display's pixels are none the canvas can
    // write, and ends the program with exit code 1.
    void EndUndrawable();
    // True when the X server no longer has this window.
    bool WindowGone() const;
    // A frame through Qt's backing store, where there is no X server.
    void DrawThroughBackingStore(const std::function<void(DrawingSurface&)>& draw);
    // What a frame can reach: the window's size, and the part of it that
    // drawing can reach, in device pixels.
    struct Reach {
        QSize size;
        ClipRect clip;
    };
    Reach FindReach() const;

    Application& application_;
    TickSource& ticks_;
    TMainForm form_;
    bool framesDrawn_ = false;
    // The reach found for the last frame, until the window's size or screen changes.
    std::optional<Reach> reach_;
    const bool onX11_;
    // Where a frame's pixels go to the X server, from the first frame on.
    std::unique_ptr<X11Frames> frames_;
};

}  // namespace veltra
