// The yardstick of what a frame costs the program and the X server together:
// a classic X11 program that draws the saver's own lines with the server's
// line drawing. It covers the screen with a black window and, every 10 ms (the
// default Speed), erases the last frame's 30 edges and draws the next 30 with
// XDrawSegments, flushes, and sleeps until the next deadline of an absolute
// clock. It runs until it is killed.
#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <vector>

#include "color_cycle.h"
#include "frame_step.h"
#include "recording_surface.h"

namespace {

constexpr long kFrameNanoseconds = 10'000'000;

// A colour laid out 0x00BBGGRR as the pixel of a 24-bit TrueColor screen.
unsigned long PixelOf(uint32_t color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xlib_peer: no X display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, screen);
    const Window window = XCreateWindow(
        display, RootWindow(display, screen), 0, 0, width, height, 0, CopyFromParent, InputOutput,
        CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    for (XEvent event; XNextEvent(display, &event), event.type != Expose;) {
    }
    const GC gc = XCreateGC(display, window, 0, nullptr);

    veltra::AnimationState state;
    state.PosX = static_cast<uint16_t>(width / 2);
    state.PosY = static_cast<uint16_t>(height / 2);
    state.dx = state.dy = 4;
    state.dt1 = 3;
    state.dt2 = 1;
    state.Interval = state.ColorCount = 500;
    veltra::RecordingSurface frame;
    frame.clip = {0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
    std::vector<XSegment> segments(60);  // 30 edges erased, 30 drawn

    timespec deadline;
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    for (;;) {
        veltra::AdvanceColorCycle(state);
        frame.lines.clear();
        veltra::StepFrame(state, frame);
        // The first 30 lines erase the last frame, in black; the other 30 draw this one.
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const auto& line = frame.lines[i];
            segments[i] = {line.x0, line.y0, line.x1, line.y1};
        }
        const int half = static_cast<int>(segments.size() / 2);
        XSetForeground(display, gc, PixelOf(frame.lines.front().color));
        XDrawSegments(display, window, gc, segments.data(), half);
        XSetForeground(display, gc, PixelOf(frame.lines.back().color));
        XDrawSegments(display, window, gc, segments.data() + half, half);
        XFlush(display);

        deadline.tv_nsec += kFrameNanoseconds;
        if (deadline.tv_nsec >= 1'000'000'000) {
            deadline.tv_nsec -= 1'000'000'000;
            ++deadline.tv_sec;
        }
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
        }
    }
}
