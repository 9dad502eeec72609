#pragma once

#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

#include "pixel_canvas.h"

namespace veltra {

// Buffers of one window's pixels that take turns on the screen: a frame is
// written into a buffer that the compositor does not hold, which then becomes
// the latest, to be shown, while the compositor may keep reading the one
// shown before.
//
// Every buffer keeps what it lacks of the latest pixels: the rectangle around
// the frames written into the others since it was last written. Before it
// takes the next frame only that is copied into it from the latest buffer,
// never the whole window, so that a frame costs what it touches. One
// rectangle is kept rather than the frames' own: they overlap, each frame's
// edges lying over the last one's, and one costs no bookkeeping.
class BufferRing {
public:
    // `buffers` are of one size and layout, and all hold the same pixels.
    explicit BufferRing(std::vector<PixelBuffer> buffers);

    // The buffer for the next frame, holding every pixel of the latest one;
    // none while the compositor holds every buffer. The latest, while the
    // compositor does not hold it, is written again as it stands; else the
    // free one written last, which lacks the fewest frames.
    std::optional<int> Next();
    // One more buffer, of the others' size and layout, holding none of the
    // latest pixels yet: the first frame written into it copies them all.
    void Add(PixelBuffer buffer);
    // The frame written into `buffer` touched `touched`: the buffer is the
    // latest, and the others lack those pixels.
    void Written(int buffer, const QRect& touched);
    // The latest buffer is attached to the surface: the compositor holds it
    // until Released.
    void Shown() { held_[*latest_] = true; }
    std::optional<int> Latest() const { return latest_; }
    // The compositor no longer reads `buffer`.
    void Released(int buffer) { held_[buffer] = false; }

    const PixelBuffer& Pixels(int buffer) const { return buffers_[buffer]; }

private:
    // Copies into `buffer` what it lacks of the latest one.
    void CatchUp(int buffer);

    std::vector<PixelBuffer> buffers_;
    std::vector<QRect> lacking_;
    std::vector<bool> held_;
    std::vector<uint64_t> written_;  // the count of frames written when each was last written
    uint64_t frames_ = 0;
    std::optional<int> latest_;  // the buffer of the last frame written
};

}  // namespace veltra
