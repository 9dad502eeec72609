// Starts a program on the X display and watches, from outside, what it puts
// on the screen: the time from exec to its first paint and to its first lit
// pixel, how often it flushes pixels after that, and its peak memory.
//
//   launch_probe SECONDS PROGRAM [ARGS...]
//
// Every flush of pixels to a window is a damage event of the X server, seen
// here within the server's own order of events, whatever toolkit drew them.
// The program is watched for SECONDS after its first lit pixel (after its
// first paint when nothing lights up), then killed. Prints one "name value"
// line per figure; a figure that never happened prints as "none".
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Windows may be gone by the time we ask about them, or take no damage
// (input-only ones): neither is worth stopping for.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

bool AnyLitPixel(Display* display, Drawable window, const XRectangle& area) {
    XImage* image =
        XGetImage(display, window, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
    if (!image) return false;
    bool lit = false;
    for (int y = 0; y < image->height && !lit; ++y)
        for (int x = 0; x < image->width && !lit; ++x)
            lit = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return lit;
}

void PrintFigure(const char* name, std::optional<double> value, const char* format = "%.2f") {
    std::printf("%s ", name);
    if (value) {
        std::printf(format, *value);
    } else {
        std::printf("none");
    }
    std::printf("\n");
}

struct Watch {
    std::optional<Clock::time_point> firstPaint, firstLit, lastFlush;
    long flushesAfterFirstLit = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SECONDS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "launch_probe: cannot open the display\n");
        return 1;
    }
    int damageEvent, damageError;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "launch_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    // Every top-level window the program makes is announced to the root.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[2], argv + 2);
        std::perror("launch_probe: exec");
        _exit(127);
    }

    Watch watch;
    const auto watchedLongEnough = [&](Clock::time_point now) {
        const auto since = watch.firstLit ? watch.firstLit : watch.firstPaint;
        return since && MillisecondsSince(*since, now) >= seconds * 1000;
    };
    const auto tooLong = [&](Clock::time_point now) {
        return MillisecondsSince(start, now) >= (seconds + 30) * 1000;
    };
    int status = 0;
    bool ended = false;
    while (!ended) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const Clock::time_point now = Clock::now();
            if (event.type == CreateNotify) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (!watch.firstPaint) watch.firstPaint = now;
                if (watch.firstLit) {
                    if (!damage.more) ++watch.flushesAfterFirstLit, watch.lastFlush = now;
                } else if (AnyLitPixel(display, damage.drawable, damage.area)) {
                    watch.firstLit = watch.lastFlush = now;
                }
            }
        }
        const Clock::time_point now = Clock::now();
        if (watchedLongEnough(now) || tooLong(now)) break;
        ended = waitpid(program, &status, WNOHANG) == program;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 5);
    }

    rusage usage{};
    if (!ended) {
        kill(program, SIGTERM);
        wait4(program, &status, 0, &usage);
    } else {
        getrusage(RUSAGE_CHILDREN, &usage);
        std::fprintf(stderr, "launch_probe: the program ended on its own, status %d\n", status);
    }

    const auto sinceStart =
        [&](const std::optional<Clock::time_point>& t) -> std::optional<double> {
        if (!t) return std::nullopt;
        return MillisecondsSince(start, *t);
    };
    PrintFigure("first_paint_ms", sinceStart(watch.firstPaint));
    PrintFigure("first_lit_ms", sinceStart(watch.firstLit));
    std::optional<double> period;
    if (watch.flushesAfterFirstLit > 0)
        period = MillisecondsSince(*watch.firstLit, *watch.lastFlush) / watch.flushesAfterFirstLit;
    PrintFigure("flush_period_ms", period, "%.3f");
    PrintFigure("flushes", static_cast<double>(watch.flushesAfterFirstLit), "%.0f");
    PrintFigure("peak_rss_kib", static_cast<double>(usage.ru_maxrss), "%.0f");
    XCloseDisplay(display);
    return ended ? 1 : 0;
}
