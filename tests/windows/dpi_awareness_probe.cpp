// Prints how the first window of a class takes the monitors' DPI, as Windows
// decides what to scale: "unaware", "system" or "per monitor".
//
//   dpi_awareness_probe WINDOW_CLASS
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dpi_awareness_probe WINDOW_CLASS\n");
        return 2;
    }
    const HWND window = FindWindowA(argv[1], nullptr);
    if (!window) {
        std::fprintf(stderr, "dpi_awareness_probe: no window of class %s\n", argv[1]);
        return 1;
    }
    switch (GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(window))) {
    case DPI_AWARENESS_UNAWARE: std::printf("unaware\n"); break;
    case DPI_AWARENESS_SYSTEM_AWARE: std::printf("system\n"); break;
    case DPI_AWARENESS_PER_MONITOR_AWARE: std::printf("per monitor\n"); break;
    default: std::printf("invalid\n"); break;
    }
    return 0;
}
