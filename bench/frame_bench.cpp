// What one frame costs: StepFrame on the saver's canvas, against its floor (the
// bare pixel writes of the same 60 lines) and against the same lines drawn with
// QPainter::drawLine, each on a full-screen image and over the same frames.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "bare_line.h"
#include "frame_step.h"
#include "image_canvas.h"
#include "recorded_frames.h"

namespace veltra {
namespace {

// Long enough for the solid to travel and bounce off every side of the screen.
constexpr int kFrames = 2048;

const RecordedFrames& Frames() {
    static const RecordedFrames frames = RecordFrames(kFrames);
    return frames;
}

QImage BlackScreen() {
    QImage image(kBenchScreen, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

QRgb ToQRgb(uint32_t color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void StepFrameOnCanvas(benchmark::State& st) {
    QImage image = BlackScreen();
    const ClipRect screen{0, 0, static_cast<int16_t>(image.width()),
                          static_cast<int16_t>(image.height())};
    ImageCanvas canvas(image, [&] { return screen; });
    AnimationState state = SaverStartState();
    int frame = 0;
    double flushed = 0;
    for (auto _ : st) {
        if (frame == kFrames) {  // start the recorded run over, as the other two do
            state = SaverStartState();
            frame = 0;
        }
        StepFrame(state, canvas);
        const QRect touched = canvas.TakeTouchedRect();
        flushed += static_cast<double>(touched.width()) * touched.height();
        ++frame;
    }
    st.counters["flushed_px"] = benchmark::Counter(flushed, benchmark::Counter::kAvgIterations);
    st.counters["screen_px"] = static_cast<double>(image.width()) * image.height();
}
BENCHMARK(StepFrameOnCanvas);

// A floor is only a floor if it writes the canvas's pixels. Frame by frame,
// since a frame erases the one before it: compared at the end alone, a wrong
// pixel could be drawn and erased again unseen.
void CheckFloorWritesTheCanvasPixels() {
    QImage bare = BlackScreen(), drawn = BlackScreen();
    auto* const bits = reinterpret_cast<QRgb*>(bare.bits());
    const qsizetype stride = bare.bytesPerLine() / qsizetype{sizeof(QRgb)};
    ImageCanvas canvas(drawn, [] { return ClipRect{}; });
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto* line = Frames().Frame(frame);
        for (int i = 0; i < RecordedFrames::kLinesPerFrame; ++i, ++line) {
            BareLine(bits, stride, ToQRgb(line->color), line->x0, line->y0, line->x1, line->y1);
            canvas.SetPenColor(line->color);
            canvas.MoveTo(line->x0, line->y0);
            canvas.LineTo(line->x1, line->y1);
        }
        const QRect touched = canvas.TakeTouchedRect();
        if (bare.copy(touched) != drawn.copy(touched))
            throw std::logic_error("the floor's pixels differ from the canvas's");
    }
}

void BarePixelWrites(benchmark::State& st) {
    [[maybe_unused]] static const bool checked = (CheckFloorWritesTheCanvasPixels(), true);  // once
    QImage image = BlackScreen();
    auto* const bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype{sizeof(QRgb)};
    int frame = 0;
    for (auto _ : st) {
        if (frame == kFrames) frame = 0;
        const auto* line = Frames().Frame(frame++);
        for (int i = 0; i < RecordedFrames::kLinesPerFrame; ++i, ++line)
            BareLine(bits, stride, ToQRgb(line->color), line->x0, line->y0, line->x1, line->y1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BarePixelWrites);

void QPainterDrawLine(benchmark::State& st) {
    QImage image = BlackScreen();
    int frame = 0;
    for (auto _ : st) {
        if (frame == kFrames) frame = 0;
        const auto* line = Frames().Frame(frame++);
        // What a Qt programmer would write: a painter per frame, the pen set
        // when the colour changes (twice a frame), one drawLine per edge.
        QPainter painter(&image);
        uint32_t penColor = ~line->color;
        for (int i = 0; i < RecordedFrames::kLinesPerFrame; ++i, ++line) {
            if (line->color != penColor) {
                penColor = line->color;
                painter.setPen(QColor(ToQRgb(penColor)));
            }
            painter.drawLine(line->x0, line->y0, line->x1, line->y1);
        }
    }
}
BENCHMARK(QPainterDrawLine);

}  // namespace
}  // namespace veltra
