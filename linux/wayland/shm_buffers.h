#pragma once

#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

#include "buffer_ring.h"

struct wl_buffer;
struct wl_shm;

namespace veltra {

// The buffers of one output's surface, in memory shared with the compositor
// (wl_shm, XRGB8888, which every compositor takes): a BufferRing over them,
// each buffer free again when the compositor lets it go. Two take turns; a
// third is made when a frame finds both held, as it does when the compositor
// has not yet said that it let go of the one shown before the last commit.
class ShmBuffers {
public:
    // Two buffers of `size` pixels, all black; none when the memory cannot be
    // had (Valid).
    ShmBuffers(wl_shm& shm, QSize size);
    ~ShmBuffers();
    ShmBuffers(const ShmBuffers&) = delete;
    ShmBuffers& operator=(const ShmBuffers&) = delete;

    bool Valid() const { return ring_.has_value(); }
    QSize Size() const { return size_; }

    // BufferRing's: the buffer for the next frame, up to date; a new one while
    // the compositor holds them all, none once there are as many as a
    // compositor could need and it holds them all.
    std::optional<int> Next();
    const PixelBuffer& Pixels(int buffer) const { return ring_->Pixels(buffer); }
    void Written(int buffer, const QRect& touched) { ring_->Written(buffer, touched); }
    // The latest buffer, to be attached to the surface: held from now on
    // until the compositor lets it go.
    wl_buffer* Show() {
        ring_->Shown();
        return pieces_[*ring_->Latest()].buffer;
    }

private:
    struct Piece {
        wl_buffer* buffer;
        void* memory;
    };
    // A black buffer of its own memory; none when the memory cannot be had.
    std::optional<PixelBuffer> Add();
    static void Released(void* data, wl_buffer* buffer);

    wl_shm& shm_;
    QSize size_;
    size_t bytes_;
    std::vector<Piece> pieces_;
    std::optional<BufferRing> ring_;
};

}  // namespace veltra
