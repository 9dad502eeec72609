#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "drawing_surface.h"
#include "image_canvas.h"

namespace veltra {

// One frame drawn straight into a window's own backing store, outside any paint
// event: the canvas writes into the store's pixels (in device pixels, with the
// canvas's `origin`) from construction on, and the rectangle it touched is
// flushed to the screen when the frame is destroyed, and nothing else.
//
// `begun` is the region the paint is begun on, where a frame is to draw. Qt's
// Wayland backing store, whose pixels have an alpha channel, clears that region
// to transparent first: there a frame, which draws over what the window already
// shows, begins on no region at all.
class BackingStoreFrame {
public:
    BackingStoreFrame(QWidget& window, const QRegion& begun, std::function<ClipRect()> clipBox,
                      QPoint origin = {});
    ~BackingStoreFrame();
    BackingStoreFrame(const BackingStoreFrame&) = delete;
    BackingStoreFrame& operator=(const BackingStoreFrame&) = delete;

    DrawingSurface& Canvas() { return canvas_; }
    // Whether the store's pixels are an image of a kind the canvas cannot
    // write, on which the frame draws nothing.
    bool Undrawable() const { return undrawable_; }
    // The store's pixels, which the canvas writes; a null image where it writes none.
    const QImage& Pixels() const { return *pixels_; }

private:
    // Begins the paint on the window's backing store; the pixels it gives.
    QImage& BeginPaint(const QRegion& begun);

    QWidget& window_;
    bool undrawable_ = false;
    // Where Qt keeps the pixels elsewhere than in an image, or in one the canvas
    // cannot write, the frame draws here, on nothing.
    QImage nothing_;
    QImage* pixels_ = &nothing_;
    ImageCanvas canvas_;
};

}  // namespace veltra
