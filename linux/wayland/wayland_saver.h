#pragma once

#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "main_form.h"
#include "output_surface.h"
#include "seat_input.h"
#include "tick_count.h"
#include "wayland_connection.h"
#include "wayland_output.h"

namespace veltra {

// The saver's own window on Wayland, on a connection of its own and without
// Qt: one OutputSurface on each output, each showing its part of the one
// desktop, the bounding rectangle of all outputs in device pixels. The solid
// starts at the desktop's centre and glides from one output to the next;
// outputs that come, go or change are followed, every output black again. A
// key, a left click or a late movement on any of them ends it, by TMainForm's
// rules.
//
// Its loop blocks on the connection until the next frame is due, handles
// what the compositor sends meanwhile, and draws each frame on every output
// at once.
class WaylandSaver : private SaverWindowHost,
                     private WaylandConnection::Listener,
                     private OutputSurface::Listener,
                     private SeatInput::Listener {
public:
    // Runs the saver on the compositor that the environment names, until it
    // ends; its exit code. None where no compositor answers.
    static std::optional<int> Run(TickSource& ticks = SystemTicks());

    ~WaylandSaver() override;

private:
    explicit WaylandSaver(TickSource& ticks);
    // Connects and learns the outputs; false where no compositor answers.
    bool Connect();
    int Loop();
    // Handles what the compositor sends, waiting for it until the tick count
    // reaches `wakeTick` (none: for as long as it takes); false once the
    // connection is lost.
    bool HandleEventsUntil(std::optional<uint32_t> wakeTick);

    // SaverWindowHost. The surfaces cover their outputs from the start, and
    // the pointer is hidden over each as it enters it (SeatInput).
    void Maximize() override {}
    void ShowCursor(bool) override {}
    PixelSize ScreenSize() override { return {desktop_.width(), desktop_.height()}; }
    void SetFrameHandler(FrameHandler frame) override { frame_ = std::move(frame); }
    void DrawOnCanvas(const std::function<void(DrawingSurface&)>& draw) override;
    void Close() override { closed_ = true; }

    // WaylandConnection::Listener
    void OutputAnnounced(uint32_t name, wl_output* output) override;
    void OutputWithdrawn(uint32_t name) override;
    void SeatAnnounced(wl_seat* seat) override;

    // OutputSurface::Listener
    void SurfaceClosed(OutputSurface& surface) override;
    void CloseAsked() override { closed_ = true; }

    // SeatInput::Listener
    void KeyDown() override { form_.FormKeyDown(); }
    void ButtonDown(MouseButton button) override { form_.ButtonDown(button); }
    void ButtonUp(MouseButton button, bool overSurface) override { form_.ButtonUp(button, overSurface); }
    void PointerAt(wl_surface* surface, double x, double y) override;

    // A surface on each output the compositor has told all of, each at its
    // place on the desktop; all black again when the desktop changed.
    void FollowOutputs();
    ClipRect ClipBox() const;

    TickSource& ticks_;
    TMainForm form_;
    std::unique_ptr<WaylandConnection> connection_;
    std::vector<std::unique_ptr<WaylandOutput>> outputs_;
    std::vector<std::unique_ptr<OutputSurface>> surfaces_;
    std::unique_ptr<SeatInput> seat_;
    QRect desktop_;  // the outputs' bounding rectangle, in device pixels
    FrameHandler frame_;
    bool closed_ = false;
};

}  // namespace veltra
