// What one frame costs: StepFrame on the saver's canvases (on an image, and the
// recording one of the X11 frame path), against its floor (the bare pixel
// writes of the same 60 lines) and against the same lines drawn with
// QPainter::drawLine, each on a full-screen image and over the same frames.
// The canvas and its floor are measured in each pixel format that the window's
// backing store has at depths 24, 16 and 30.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "bare_line.h"
#include "frame_step.h"
#include "image_canvas.h"
#include "image_pixels.h"
#include "recorded_frames.h"
#include "recording_canvas.h"
#include "server_lines.h"

namespace veltra {
namespace {

// Long enough for the solid to travel and bounce off every side of the screen.
constexpr int kFrames = 2048;

const RecordedFrames& Frames() {
    static const RecordedFrames frames = RecordFrames(kFrames);
    return frames;
}

// The integer that holds one pixel of an image of `format`.
template <QImage::Format format>
using PixelOf = std::conditional_t<format == QImage::Format_RGB16, uint16_t, uint32_t>;

QImage BlackScreen(QImage::Format format) {
    QImage image(kBenchScreen, format);
    image.fill(Qt::black);
    return image;
}

template <QImage::Format format>
void StepFrameOnCanvas(benchmark::State& st) {
    QImage image = BlackScreen(format);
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

// StepFrame on the canvas of the X11 frame path, which lists the pixels it
// would write (or, `whole`, the lines a server draws on the same pixels) for
// the X server to be given.
template <bool whole>
void StepFrameOnRecordingCanvas(benchmark::State& st) {
    const ClipRect screen{0, 0, static_cast<int16_t>(kBenchScreen.width()), static_cast<int16_t>(kBenchScreen.height())};
    PixelTrail trail;
    if (whole) trail.SetServerLines(ServerLines::Judge(CanvasPixels));
    AnimationState state = SaverStartState();
    int frame = 0;
    for (auto _ : st) {
        if (frame == kFrames) {
            state = SaverStartState();
            frame = 0;
        }
        trail.Clear();
        RecordingCanvas canvas(trail, kBenchScreen.width(), kBenchScreen.height(), kXrgb8888, screen);
        StepFrame(state, canvas);
        benchmark::DoNotOptimize(trail.Points().data());
        ++frame;
    }
}
BENCHMARK_TEMPLATE(StepFrameOnRecordingCanvas, false)->Name("StepFrameOnRecordingCanvas/points");
BENCHMARK_TEMPLATE(StepFrameOnRecordingCanvas, true)->Name("StepFrameOnRecordingCanvas/whole");

// The image's pixel for the colour of each recorded line, worked out before
// the floor is timed, as the canvas works out its pen's once per colour.
template <QImage::Format format>
const std::vector<PixelOf<format>>& LineColors() {
    static const std::vector<PixelOf<format>> colors = [] {
        const PixelLayout layout = *PixelLayoutOf(format);
        std::vector<PixelOf<format>> pixels;
        for (const auto& line : Frames().lines)
            pixels.push_back(static_cast<PixelOf<format>>(layout.ValueOf(line.color)));
        return pixels;
    }();
    return colors;
}

// A floor is only a floor if it writes the canvas's pixels. Frame by frame,
// since a frame erases the one before it: compared at the end alone, a wrong
// pixel could be drawn and erased again unseen.
template <QImage::Format format>
void CheckFloorWritesTheCanvasPixels() {
    using Pixel = PixelOf<format>;
    QImage bare = BlackScreen(format), drawn = BlackScreen(format);
    auto* const bits = reinterpret_cast<Pixel*>(bare.bits());
    const qsizetype stride = bare.bytesPerLine() / qsizetype{sizeof(Pixel)};
    const Pixel* color = LineColors<format>().data();
    ImageCanvas canvas(drawn, [] { return ClipRect{}; });
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto* line = Frames().Frame(frame);
        for (int i = 0; i < RecordedFrames::kLinesPerFrame; ++i, ++line, ++color) {
            BareLine(bits, stride, *color, line->x0, line->y0, line->x1, line->y1);
            canvas.SetPenColor(line->color);
            canvas.MoveTo(line->x0, line->y0);
            canvas.LineTo(line->x1, line->y1);
        }
        const QRect touched = canvas.TakeTouchedRect();
        if (bare.copy(touched) != drawn.copy(touched))
            throw std::logic_error("the floor's pixels differ from the canvas's");
    }
}

template <QImage::Format format>
void BarePixelWrites(benchmark::State& st) {
    using Pixel = PixelOf<format>;
    [[maybe_unused]] static const bool checked = (CheckFloorWritesTheCanvasPixels<format>(), true);
    QImage image = BlackScreen(format);
    auto* const bits = reinterpret_cast<Pixel*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype{sizeof(Pixel)};
    int frame = 0;
    for (auto _ : st) {
        if (frame == kFrames) frame = 0;
        const auto* line = Frames().Frame(frame);
        const Pixel* color = LineColors<format>().data() + frame * RecordedFrames::kLinesPerFrame;
        ++frame;
        for (int i = 0; i < RecordedFrames::kLinesPerFrame; ++i, ++line, ++color)
            BareLine(bits, stride, *color, line->x0, line->y0, line->x1, line->y1);
        benchmark::ClobberMemory();
    }
}

// Each format under the name of the depth that gives it: "StepFrameOnCanvas/16".
#define VELTRA_BENCHMARK_AT_DEPTHS(function)                                                  \
    BENCHMARK_TEMPLATE(function, QImage::Format_ARGB32_Premultiplied)->Name(#function "/24"); \
    BENCHMARK_TEMPLATE(function, QImage::Format_RGB16)->Name(#function "/16");                \
    BENCHMARK_TEMPLATE(function, QImage::Format_A2RGB30_Premultiplied)->Name(#function "/30")
VELTRA_BENCHMARK_AT_DEPTHS(StepFrameOnCanvas);
VELTRA_BENCHMARK_AT_DEPTHS(BarePixelWrites);

QRgb ToQRgb(uint32_t color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void QPainterDrawLine(benchmark::State& st) {
    QImage image = BlackScreen(QImage::Format_RGB32);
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
