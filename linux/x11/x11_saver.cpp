#include "x11_saver.h"

#include <cstdio>

#include "x11_reply.h"
#include "x11_saver_window.h"

namespace veltra {

std::optional<int> X11Saver::Run(SaverPlacement placement, TickSource& ticks) {
    std::unique_ptr<X11Display> display = X11Display::Open();
    if (!display) return std::nullopt;
    X11Saver saver(std::move(display), placement, ticks);
    if (!saver.Begin()) return 1;
    saver.form_.FormCreate();
    if (!saver.frames_) {
        // A host's window gone meanwhile, and the saver's inside it, is no
        // display the saver cannot draw on: the saver has ended with it.
        if (saver.WindowGone()) return 0;
        const X11Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(saver.connection_, xcb_get_geometry(saver.connection_, saver.window_), nullptr));
        std::fprintf(stderr,
                     "veltra: cannot draw on this display (depth %d): its pixels are none that the saver can write\n",
                     geometry ? geometry->depth : saver.display_->Screen().root_depth);
        return 1;
    }
    xcb_map_window(saver.connection_, saver.window_);
    if (placement.kind == SaverPlacement::Kind::RootWindow) {
        // Without a window manager, nothing else keeps the desktop beneath the other windows.
        const uint32_t below = XCB_STACK_MODE_BELOW;
        xcb_configure_window(saver.connection_, saver.window_, XCB_CONFIG_WINDOW_STACK_MODE, &below);
    }
    return saver.loop_.Run();
}

X11Saver::X11Saver(std::unique_ptr<X11Display> display, SaverPlacement placement, TickSource& ticks)
    : display_(std::move(display)),
      connection_(display_->Connection()),
      placement_(placement),
      loop_(connection_, ticks, [this](const xcb_generic_event_t& event) { Handle(event); }),
      form_(*this, ticks) {}

X11Saver::~X11Saver() { form_.FormDestroy(); }

bool X11Saver::Begin() {
    const bool hosted = placement_.kind == SaverPlacement::Kind::ForeignWindow;
    covered_ = X11WindowWatch::Open(connection_, hosted ? placement_.window : display_->Root());
    if (!covered_) {
        std::fprintf(stderr, "veltra: there is no window 0x%x to draw in\n", placement_.window);
        return false;
    }
    size_ = covered_->Size();
    covered_->OnResize([this] { FollowCovered(); });
    covered_->OnGone([this] { Close(); });
    if (placement_.kind != SaverPlacement::Kind::OwnWindow) return true;
    rawInput_ = X11RawInput::Listen(connection_, display_->Root(),
                                    {[this] { form_.FormKeyDown(); },
                                     [this](MouseButton button) { form_.ButtonDown(button); },
                                     // The window covers the whole X screen: a release is over it.
                                     [this](MouseButton button) { form_.ButtonUp(button, true); },
                                     [this](PointerPosition at) { form_.PointerAt(at); }});
    if (!rawInput_) {
        std::fprintf(stderr, "veltra: the X server has no XInput 2.1, by which the saver hears keys and the mouse\n");
        return false;
    }
    // The raw pointer has gone nowhere yet: where it stands now is where it is first seen.
    form_.PointerAt({});
    return true;
}

void X11Saver::Handle(const xcb_generic_event_t& event) {
    if ((event.response_type & 0x7F) == XCB_EXPOSE) {
        const auto& expose = reinterpret_cast<const xcb_expose_event_t&>(event);
        if (expose.window != window_) return;
        // Grabs need a window on the screen: the first expose says it is there.
        if (placement_.kind == SaverPlacement::Kind::OwnWindow && !hold_)
            hold_ = std::make_unique<ScreenHold>(*display_, loop_, window_);
        // The server has painted the exposed part black; the frame on it comes again.
        if (expose.count == 0 && frames_) frames_->Redraw();
        return;
    }
    covered_->Handle(event);
    if (hold_) hold_->Handle(event);
    if (rawInput_) rawInput_->Handle(event);
}

void X11Saver::FollowCovered() {
    size_ = covered_->Size();
    const uint32_t size[] = {static_cast<uint32_t>(size_.width), static_cast<uint32_t>(size_.height)};
    xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
}

bool X11Saver::WindowGone() const {
    xcb_generic_error_t* error = nullptr;
    const X11Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window_), &error));
    const X11Reply<xcb_generic_error_t> failed(error);
    return failed && failed->error_code == XCB_WINDOW;
}

void X11Saver::Maximize() {
    if (window_ != XCB_NONE) return;
    // Inside the window it covers: the host's, or the root window.
    window_ = MakeSaverWindow(*display_, placement_.kind, covered_->Id(), size_);
    frames_ = X11Frames::For(connection_, window_);
}

void X11Saver::ShowCursor(bool show) {
    // In a host's window the pointer is the host's, on the desktop everyone's.
    if (placement_.kind != SaverPlacement::Kind::OwnWindow) return;
    cursorCount_ += show ? 1 : -1;
    if (cursorCount_ < 0 && hiddenCursor_ == XCB_NONE) hiddenCursor_ = MakeHiddenCursor(*display_);
    const uint32_t cursor = cursorCount_ < 0 ? hiddenCursor_ : XCB_NONE;
    if (window_ != XCB_NONE) xcb_change_window_attributes(connection_, window_, XCB_CW_CURSOR, &cursor);
}

void X11Saver::DrawOnCanvas(const std::function<void(DrawingSurface&)>& draw) {
    if (!frames_) return;
    const ClipRect whole{0, 0, static_cast<int16_t>(size_.width), static_cast<int16_t>(size_.height)};
    frames_->DrawFrame(size_.width, size_.height, whole, draw);
}

}  // namespace veltra
