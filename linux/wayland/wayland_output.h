#pragma once

#include <cstdint>
#include <functional>

#include "output_geometry.h"

struct wl_output;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace veltra {

// One output as the compositor describes it, through wl_output and, where
// offered, xdg-output: its geometry, complete each time the compositor says
// it is done telling, and then handed to `settled`.
class WaylandOutput {
public:
    WaylandOutput(uint32_t name, wl_output* output, zxdg_output_manager_v1* manager, std::function<void()> settled);
    ~WaylandOutput();
    WaylandOutput(const WaylandOutput&) = delete;
    WaylandOutput& operator=(const WaylandOutput&) = delete;

    uint32_t Name() const { return name_; }
    wl_output* Output() const { return output_; }
    // Whether the compositor has told all of the output at least once.
    bool Known() const { return known_; }
    const OutputGeometry& Geometry() const { return geometry_; }

private:
    struct Events;
    void Done();

    uint32_t name_;
    wl_output* output_;
    zxdg_output_v1* xdgOutput_ = nullptr;
    std::function<void()> settled_;
    OutputGeometry geometry_;
    // Before xdg-output 3 it says its own done; from 3 on wl_output's done
    // covers both. What one says is complete only once both have spoken.
    bool outputDone_ = false, xdgDone_ = false;
    bool known_ = false;
};

}  // namespace veltra
