#pragma once

#include <cstdint>
#include <functional>

#include "drawing_surface.h"

namespace veltra {

// A width and a height in device pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
};

// What the saver window's behaviour needs of the window system that shows it.
// Each host (Qt on Linux, the Windows API on Windows) implements it for its own
// window; TMainForm knows nothing else of windows.
class SaverWindowHost {
public:
    virtual ~SaverWindowHost() = default;

    // Makes the window cover the whole desktop; asking again changes nothing.
    virtual void Maximize() = 0;
    virtual void ShowCursor(bool show) = 0;
    // What the window covers when maximised, the saver's screen: the whole
    // desktop, or all of the window another program handed it to draw in.
    virtual PixelSize ScreenSize() = 0;
    // Draws one frame and returns the tick at which the next one is due.
    using FrameHandler = std::function<uint32_t()>;
    // Installs the frame handler. The host calls it once its loop runs, then
    // again whenever the tick count reaches the tick the last call returned,
    // handling the window system's events in between and sleeping meanwhile.
    virtual void SetFrameHandler(FrameHandler frame) = 0;
    // Lets `draw` draw on the window's own pixels, then shows what it touched.
    virtual void DrawOnCanvas(const std::function<void(DrawingSurface&)>& draw) = 0;
    // Closes the window; the saver window being the main form, that ends the program.
    virtual void Close() = 0;
};

}  // namespace veltra
