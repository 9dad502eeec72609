#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>

namespace veltra {

// What a compositor tells of one output, and where its device pixels lie on
// the saver's desktop. The mode is the panel's own pixels, before the output's
// transform turns them; the logical position and size (xdg-output) are in the
// compositor's layout, already turned and scaled.
struct OutputGeometry {
    QSize mode;                 // the current mode, untransformed
    int32_t transform = 0;      // wl_output's transform: 0 to 7, odd ones a quarter turn
    int32_t integerScale = 1;   // wl_output's scale, where no logical size is told
    QPoint position;            // the layout position: xdg-output's, else wl_output's
    std::optional<QSize> logicalSize;

    // The output's pixels as they stand on the screen: the mode, turned.
    QSize DeviceSize() const;
    // Device pixels for each logical pixel: the mode against the logical size,
    // else the integer scale.
    double Scale() const;
    // The output's device pixels on a desktop whose every output is placed at
    // its layout position times its own scale: on outputs of one scale, the
    // compositor's layout in device pixels, edge to edge.
    QRect DeviceRect() const;
};

// The size in device pixels of a buffer shown at `logical` size, at `scale`
// device pixels a logical pixel: the nearest whole pixels.
QSize DeviceSizeAt(QSize logical, double scale);

// wp_fractional_scale_v1 tells a scale in 120ths.
inline double FractionalScale(uint32_t in120ths) { return in120ths / 120.0; }

}  // namespace veltra
