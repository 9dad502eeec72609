#pragma once

#include <QRect>
#include <QWidget>
#include <memory>
#include <vector>

#include "application.h"
#include "main_form.h"
#include "output_window.h"
#include "screen_shape.h"
#include "show_pace.h"
#include "surface_globals.h"
#include "tick_count.h"

namespace veltra {

// The saver's own window on Wayland, where no client may place a window over
// several outputs: one OutputWindow full screen on each output, each showing
// its part of the one desktop, the bounding rectangle of all outputs, in
// device pixels. The solid starts at the desktop's centre and glides from one
// output to the next; outputs that come or go are followed. A key in the
// window with the focus, a left click or a late movement on any of them ends
// it, by TMainForm's rules.
//
// The form itself is a widget with no window on the screen: the application's
// main form, whose closing ends the program, shown and hidden with its output
// windows.
class WaylandMainForm : public QWidget, private SaverWindowHost, private OutputWindow::Listener {
public:
    explicit WaylandMainForm(Application& application, TickSource& ticks = SystemTicks());
    ~WaylandMainForm() override;

    void FormCreate() { form_.FormCreate(); }
    const AnimationState& State() const { return form_.State(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // SaverWindowHost
    void Maximize() override;
    void ShowCursor(bool show) override;
    PixelSize ScreenSize() override;
    void SetFrameHandler(FrameHandler frame) override;
    void DrawOnCanvas(const std::function<void(DrawingSurface&)>& draw) override;
    void Close() override { close(); }

    // OutputWindow::Listener
    void KeyDown() override { form_.FormKeyDown(); }
    void ButtonDown(MouseButton button) override { form_.ButtonDown(button); }
    void ButtonUp(MouseButton button, PointerPosition at) override;
    void PointerAt(PointerPosition at) override { form_.PointerAt(at); }

    // One window on each output, each at its place on the desktop: new ones
    // for new outputs, none for outputs gone, and all black again.
    void FollowOutputs();
    ClipRect ClipBox() const;

    Application& application_;
    TickSource& ticks_;
    TMainForm form_;
    QRect desktop_;  // the outputs' bounding rectangle, in device pixels
    // The compositor's globals for the output windows' own surfaces, made
    // before the windows and gone after them; none where it offers none.
    std::unique_ptr<SurfaceGlobals> surfaceGlobals_ = SurfaceGlobals::OfQtConnection();
    ShowPace showPace_;
    std::vector<std::unique_ptr<OutputWindow>> windows_;
    DesktopWatch outputsWatch_{[this] { FollowOutputs(); }};
};

}  // namespace veltra
