#include "solid_picture.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>

#include "color_cycle.h"
#include "frame_step.h"
#include "pixel_canvas.h"

namespace veltra {

namespace {

// The saver draws the solid about 180 pixels across; 192 holds it with a
// little black around it and divides evenly into 16, 32 and 48.
constexpr int kFrameSize = 192;

// A pose in which the front pentagons and the zigzag round the middle both
// show, in byte angles (1/256 turn).
constexpr int16_t kAlpha = 10;
constexpr int16_t kBeta = 40;

QImage SaverFrame() {
    QImage frame(kFrameSize, kFrameSize, QImage::Format_RGB32);
    frame.fill(Qt::black);
    PixelCanvas canvas({frame.bits(), kFrameSize, kFrameSize, frame.bytesPerLine() / 4, kXrgb8888},
                       [] { return ClipRect{0, 0, kFrameSize, kFrameSize}; });
    AnimationState state;
    state.PosX = state.PosY = kFrameSize / 2;
    state.Alpha = kAlpha;
    state.Beta = kBeta;
    state.LineColor = PhaseColor(1);
    // No previous frame: the erase pass draws only zero-length lines, which
    // leave no pixel.
    StepFrame(state, canvas);
    return frame;
}

// Averaging a one-pixel line down by a factor f leaves it 1/f as bright;
// multiplying by f gives it back, so a line stays a full-strength line about
// one pixel wide at every size, and crossings saturate.
QImage Brightened(QImage image, int factor) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(std::min(255, qRed(p) * factor), std::min(255, qGreen(p) * factor),
                           std::min(255, qBlue(p) * factor));
        }
    }
    return image;
}

QList<QRgb> ClassicSixteenColors() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QList<QRgb> RampToLineColor() {
    const uint32_t c = PhaseColor(1);  // 0x00BBGGRR
    QList<QRgb> ramp;
    for (int i = 0; i < 256; ++i)
        ramp.append(qRgb((c & 0xFF) * i / 255, ((c >> 8) & 0xFF) * i / 255,
                         ((c >> 16) & 0xFF) * i / 255));
    return ramp;
}

}  // namespace

QImage SolidPicture(int size) {
    const QImage small = SaverFrame().scaled(size, size, Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation);
    return Brightened(small.convertToFormat(QImage::Format_RGB32), kFrameSize / size);
}

QImage IndexedSolidPicture(int size, int colors) {
    const QList<QRgb> palette = colors <= 16 ? ClassicSixteenColors() : RampToLineColor();
    return SolidPicture(size).convertToFormat(QImage::Format_Indexed8, palette,
                                              Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace veltra
