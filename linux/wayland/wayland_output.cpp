/*
 * Gathers the events of one wl_output, and of its xdg-output where a manager is given, into a
 * single OutputGeometry. The constructor registers the static handlers with the object itself as
 * their data, so they write straight into geometry_ as events are dispatched. Two flags record
 * which side has finished its first description, and Done() calls settled_ only when both are set.
 */
#include "wayland_output.h"

#include <wayland-client.h>

#include "xdg-output-unstable-v1-client-protocol.h"

namespace veltra {

namespace {

uint32_t VersionOf(void* proxy) { return wl_proxy_get_version(static_cast<wl_proxy*>(proxy)); }

}  // namespace

struct WaylandOutput::Events {
    static void Geometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t, const char*,
                         const char*, int32_t transform) {
        auto& output = *static_cast<WaylandOutput*>(data);
        output.geometry_.transform = transform;
        // With an xdg-output the position comes from LogicalPosition, which a later geometry event
        // must not overwrite.
        if (!output.xdgOutput_) output.geometry_.position = QPoint(x, y);
    }
    static void Mode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
        // A compositor may also list modes that are not in use.
        if (flags & WL_OUTPUT_MODE_CURRENT) static_cast<WaylandOutput*>(data)->geometry_.mode = QSize(width, height);
    }
    static void OutputDone(void* data, wl_output*) {
        auto& output = *static_cast<WaylandOutput*>(data);
        output.outputDone_ = true;
        if (output.xdgOutput_ && VersionOf(output.xdgOutput_) >= 3) output.xdgDone_ = true;
        output.Done();
    }
    static void Scale(void* data, wl_output*, int32_t factor) {
        static_cast<WaylandOutput*>(data)->geometry_.integerScale = factor;
    }
    // Empty, but needed: libwayland aborts on an event whose listener entry is null.
    static void Name(void*, wl_output*, const char*) {}
    static void Description(void*, wl_output*, const char*) {}

    static void LogicalPosition(void* data, zxdg_output_v1*, int32_t x, int32_t y) {
        static_cast<WaylandOutput*>(data)->geometry_.position = QPoint(x, y);
    }
    static void LogicalSize(void* data, zxdg_output_v1*, int32_t width, int32_t height) {
        static_cast<WaylandOutput*>(data)->geometry_.logicalSize = QSize(width, height);
    }
    static void XdgDone(void* data, zxdg_output_v1*) {
        auto& output = *static_cast<WaylandOutput*>(data);
        output.xdgDone_ = true;
        output.Done();
    }
    static void XdgName(void*, zxdg_output_v1*, const char*) {}
    static void XdgDescription(void*, zxdg_output_v1*, const char*) {}
};

WaylandOutput::WaylandOutput(uint32_t name, wl_output* output, zxdg_output_manager_v1* manager,
                             std::function<void()> settled)
    : name_(name), output_(output), settled_(std::move(settled)) {
    // Static because libwayland keeps the pointer to the table, not a copy.
    static const wl_output_listener outputListener{Events::Geometry, Events::Mode,  Events::OutputDone,
                                                   Events::Scale,    Events::Name,  Events::Description};
    wl_output_add_listener(output_, &outputListener, this);
    // Before wl_output 2 there is no done: what it sends first is all.
    if (VersionOf(output_) < 2) outputDone_ = true;
    if (manager) {
        xdgOutput_ = zxdg_output_manager_v1_get_xdg_output(manager, output_);
        static const zxdg_output_v1_listener xdgListener{Events::LogicalPosition, Events::LogicalSize,
                                                         Events::XdgDone, Events::XdgName, Events::XdgDescription};
        zxdg_output_v1_add_listener(xdgOutput_, &xdgListener, this);
    } else {
        xdgDone_ = true;
    }
}

WaylandOutput::~WaylandOutput() {
    if (xdgOutput_) zxdg_output_v1_destroy(xdgOutput_);
    // The release request exists from version 3 on; before that only the client's proxy can be
    // destroyed.
    if (VersionOf(output_) >= 3)
        wl_output_release(output_);
    else
        wl_output_destroy(output_);
}

// The flags are never cleared: with xdg-output 2 the first of the two dones returns early and the
// second settles, and after that each done settles at once. known_ is set before the call because
// WaylandSaver::FollowOutputs skips outputs that are not known.
void WaylandOutput::Done() {
    if (!outputDone_ || !xdgDone_) return;
    known_ = true;
    settled_();
}

}  // namespace veltra
