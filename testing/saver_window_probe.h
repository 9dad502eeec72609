#pragma once

// What the saver window's tests look at: the screen, and the one image a
// frame may leave behind.

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include "animation_state.h"
#include "frame_step.h"
#include "image_canvas.h"

namespace veltra {

// What the window system shows of the window.
inline QImage OnScreen(const QWidget& window) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Black, and the edges between the points the last frame drew, in its colour.
inline QImage OnlyTheFramesEdges(const AnimationState& drawn, QSize size) {
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(Qt::black);
    const ClipRect whole{0, 0, static_cast<int16_t>(size.width()),
                         static_cast<int16_t>(size.height())};
    ImageCanvas canvas(expected, [&] { return whole; });
    canvas.SetPenColor(drawn.LineColor);
    DrawEdges(canvas, drawn.OldX, drawn.OldY);
    return expected;
}

}  // namespace veltra
