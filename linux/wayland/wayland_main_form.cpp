#include "wayland_main_form.h"

#include <QGuiApplication>
#include <algorithm>

#include "backing_store_frame.h"
#include "split_surface.h"
#include "surface_frame.h"

namespace veltra {

namespace {

QRect DeviceRectOf(const QScreen& screen) {
    return ScreenShape{screen.geometry(), screen.devicePixelRatio()}.DeviceRect();
}

// How long the fastest of the outputs shows each picture, at most a sixtieth
// of a second (what Qt reports of an output whose rate it does not know).
ShowPace::Clock::duration FastestRefresh(const std::vector<std::unique_ptr<OutputWindow>>& windows) {
    qreal hertz = 60;
    for (const auto& window : windows)
        if (window->Screen()) hertz = std::max(hertz, window->Screen()->refreshRate());
    return std::chrono::duration_cast<ShowPace::Clock::duration>(std::chrono::duration<qreal>(1 / hertz));
}

}  // namespace

WaylandMainForm::WaylandMainForm(Application& application, TickSource& ticks)
    : application_(application), ticks_(ticks), form_(*this, ticks) {
    setWindowTitle(QStringLiteral("MainForm"));
    setAttribute(Qt::WA_DontShowOnScreen);
}

WaylandMainForm::~WaylandMainForm() { form_.FormDestroy(); }

void WaylandMainForm::Maximize() {
    if (windows_.empty()) FollowOutputs();
}

void WaylandMainForm::FollowOutputs() {
    std::erase_if(windows_, [](const auto& window) { return !window->Screen(); });
    const QList<QScreen*> screens = QGuiApplication::screens();
    desktop_ = {};
    for (const QScreen* screen : screens) desktop_ |= DeviceRectOf(*screen);
    for (QScreen* screen : screens) {
        const QPoint origin = DeviceRectOf(*screen).topLeft() - desktop_.topLeft();
        const auto on = std::find_if(windows_.begin(), windows_.end(),
                                     [&](const auto& window) { return window->Screen() == screen; });
        if (on != windows_.end()) {
            (*on)->SetOrigin(origin);
            (*on)->repaint();
            continue;
        }
        OutputWindow::Listener& listener = *this;
        windows_.push_back(std::make_unique<OutputWindow>(*screen, origin, listener, surfaceGlobals_.get()));
        if (isVisible()) windows_.back()->ShowOnOutput();
    }
}

void WaylandMainForm::showEvent(QShowEvent*) {
    for (const auto& window : windows_) window->ShowOnOutput();
}

void WaylandMainForm::hideEvent(QHideEvent*) {
    for (const auto& window : windows_) window->hide();
}

void WaylandMainForm::ShowCursor(bool) {
    // Each output window hides the pointer with its own cursor, which Qt sends
    // when the pointer enters it. Qt's override cursor, set before the windows
    // are shown, would stand in for theirs and would never be sent: Qt sends a
    // cursor only when it changes.
}

PixelSize WaylandMainForm::ScreenSize() { return {desktop_.width(), desktop_.height()}; }

void WaylandMainForm::SetFrameHandler(FrameHandler frame) { application_.SetOnFrame(std::move(frame), ticks_); }

void WaylandMainForm::DrawOnCanvas(const std::function<void(DrawingSurface&)>& draw) {
    const auto clipBox = [this] { return ClipBox(); };
    std::vector<std::unique_ptr<SurfaceFrame>> surfaceFrames;
    std::vector<std::unique_ptr<BackingStoreFrame>> storeFrames;
    std::vector<DrawingSurface*> parts;
    const bool show = showPace_.ShowAt(ShowPace::Clock::now(), FastestRefresh(windows_));
    for (const auto& window : windows_) {
        if (!window->Shown()) continue;
        if (OutputSurface* surface = window->Surface()) {
            surfaceFrames.push_back(std::make_unique<SurfaceFrame>(*surface, clipBox, window->Origin(), show));
            parts.push_back(&surfaceFrames.back()->Canvas());
        } else {
            storeFrames.push_back(std::make_unique<BackingStoreFrame>(*window, QRegion(), clipBox, window->Origin()));
            parts.push_back(&storeFrames.back()->Canvas());
        }
    }
    SplitSurface desktop(std::move(parts), clipBox);
    draw(desktop);
    // Each frame shows what it touched of its window as it goes.
}

void WaylandMainForm::ButtonUp(MouseButton button, PointerPosition at) {
    // Released over any of the windows is released over the saver's window.
    const QPoint point(at.x, at.y);
    const bool onDesktop = std::any_of(windows_.begin(), windows_.end(), [&](const auto& window) {
        return QRect(window->Origin(), window->size() * window->devicePixelRatioF()).contains(point);
    });
    form_.ButtonUp(button, onDesktop);
}

ClipRect WaylandMainForm::ClipBox() const {
    return {0, 0, static_cast<int16_t>(desktop_.width()), static_cast<int16_t>(desktop_.height())};
}

}  // namespace veltra
