// Starts a program on the X display and watches, from outside, what it puts
// on the screen: the time from exec to its first paint and to its first lit
// pixel, the period of its flushes after that, how many of them covered the
// whole window, its processor use meanwhile, and its peak memory.
//
//   launch_probe SECONDS PROGRAM [ARGS...]
//
// Every flush of pixels to a window is a damage event of the X server, and
// every time here is the server's own: the stamp on the damage event, against
// a stamp taken from the server just before the exec. So the figures say when
// the server took the pixels, not when this probe came round to reading of it.
// The program is watched for SECONDS after its first lit pixel (after its
// first paint when nothing lights up), then killed. Prints one "name value"
// line per figure; a figure that never happened prints as "none".
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double>(end - start).count();
}

// Server times are milliseconds that wrap at 2^32.
double MillisecondsBetween(Time start, Time end) {
    return static_cast<int32_t>(static_cast<uint32_t>(end) - static_cast<uint32_t>(start));
}

// Windows may be gone by the time we ask about them, or take no damage
// (input-only ones): neither is worth stopping for.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// The server's clock now: a property change on a window of our own comes back
// as an event that carries it.
Time ServerTime(Display* display, Window own) {
    const Atom stamp = XInternAtom(display, "LAUNCH_PROBE_STAMP", False);
    XChangeProperty(display, own, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(display, own, PropertyChangeMask, &event);
    return event.xproperty.time;
}

bool CoversTheWindow(const XDamageNotifyEvent& damage) {
    return damage.area.width >= damage.geometry.width && damage.area.height >= damage.geometry.height;
}

// Only what was damaged is fetched, and never the whole window: fetching a
// whole screen holds the server, which has one thread, for milliseconds of the
// program's own time. A program that lights its first pixel in a paint of the
// whole window is seen lit at its next flush.
bool AnyLitPixel(Display* display, const XDamageNotifyEvent& damage) {
    if (CoversTheWindow(damage)) return false;
    const XRectangle& area = damage.area;
    XImage* image = XGetImage(display, damage.drawable, area.x, area.y, area.width, area.height,
                              AllPlanes, ZPixmap);
    if (!image) return false;
    bool lit = false;
    for (int y = 0; y < image->height && !lit; ++y)
        for (int x = 0; x < image->width && !lit; ++x)
            lit = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return lit;
}

// Processor time used so far by every thread of the process: user plus
// system time from /proc, the 14th and 15th fields of its stat line.
double ProcessorSeconds(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The command name, in parentheses, may hold spaces; the fields after it do not.
    const auto afterName = line.rfind(')');
    if (afterName == std::string::npos) return 0;
    std::istringstream fields(line.substr(afterName + 1));
    std::string field;
    for (int i = 3; i < 14; ++i) fields >> field;
    unsigned long long user = 0, system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<double> Mean(const std::vector<double>& values) {
    if (values.empty()) return std::nullopt;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

std::optional<double> Median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    const auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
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
    std::optional<Time> firstPaint, firstLit;
    // From the first lit pixel on: the server time of every flush, flushes
    // within the same millisecond taken as one.
    std::vector<Time> flushes;
    long wholeWindowFlushes = 0;
    // When the watch began to count processor time, and how much was used by then.
    std::optional<Clock::time_point> since;
    double processorAtSince = 0;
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
    const Window root = DefaultRootWindow(display);
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window own = XCreateWindow(display, root, -1, -1, 1, 1, 0, CopyFromParent, InputOnly,
                                     CopyFromParent, CWEventMask, &attributes);
    // Every top-level window the program makes is announced to the root.
    XSelectInput(display, root, SubstructureNotifyMask);

    const Time start = ServerTime(display, own);
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[2], argv + 2);
        std::perror("launch_probe: exec");
        _exit(127);
    }

    Watch watch;
    const auto beginWatch = [&] {
        watch.since = Clock::now();
        watch.processorAtSince = ProcessorSeconds(program);
    };
    const Clock::time_point started = Clock::now();
    int status = 0;
    bool ended = false;
    while (!ended) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (CoversTheWindow(damage)) ++watch.wholeWindowFlushes;
                if (!watch.firstPaint) {
                    watch.firstPaint = damage.timestamp;
                    beginWatch();
                }
                if (watch.firstLit) {
                    if (damage.timestamp != watch.flushes.back()) watch.flushes.push_back(damage.timestamp);
                } else if (AnyLitPixel(display, damage)) {
                    watch.firstLit = damage.timestamp;
                    watch.flushes.push_back(damage.timestamp);
                    beginWatch();
                }
            }
        }
        const Clock::time_point now = Clock::now();
        if (watch.since && SecondsSince(*watch.since, now) >= seconds) break;
        if (SecondsSince(started, now) >= seconds + 30) break;
        ended = waitpid(program, &status, WNOHANG) == program;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 5);
    }

    std::optional<double> processorPercent;
    rusage usage{};
    if (!ended) {
        if (watch.since)
            processorPercent = 100 * (ProcessorSeconds(program) - watch.processorAtSince) /
                               SecondsSince(*watch.since, Clock::now());
        kill(program, SIGTERM);
        wait4(program, &status, 0, &usage);
    } else {
        getrusage(RUSAGE_CHILDREN, &usage);
        std::fprintf(stderr, "launch_probe: the program ended on its own, status %d\n", status);
    }

    const auto sinceStart = [&](const std::optional<Time>& t) -> std::optional<double> {
        if (!t) return std::nullopt;
        return MillisecondsBetween(start, *t);
    };
    std::vector<double> intervals;
    for (size_t i = 1; i < watch.flushes.size(); ++i)
        intervals.push_back(MillisecondsBetween(watch.flushes[i - 1], watch.flushes[i]));
    PrintFigure("first_paint_ms", sinceStart(watch.firstPaint), "%.0f");
    PrintFigure("first_lit_ms", sinceStart(watch.firstLit), "%.0f");
    PrintFigure("flush_period_median_ms", Median(intervals), "%.0f");
    PrintFigure("flush_period_mean_ms", Mean(intervals), "%.3f");
    PrintFigure("flushes", static_cast<double>(watch.flushes.size()), "%.0f");
    PrintFigure("whole_window_flushes", static_cast<double>(watch.wholeWindowFlushes), "%.0f");
    PrintFigure("cpu_percent", processorPercent, "%.1f");
    PrintFigure("peak_rss_kib", static_cast<double>(usage.ru_maxrss), "%.0f");
    XCloseDisplay(display);
    return ended ? 1 : 0;
}
