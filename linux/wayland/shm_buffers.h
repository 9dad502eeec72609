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
// each buffer free again when the compositor lets it go.
class ShmBuffers {
public:
    // `count` buffers of `size` pixels, all black; none when the memory cannot
    // be had (Valid).
    ShmBuffers(wl_shm& shm, QSize size, int count);
    ~ShmBuffers();
    ShmBuffers(const ShmBuffers&) = delete;
    ShmBuffers& operator=(const ShmBuffers&) = delete;

    bool Valid() const { return ring_.has_value(); }
    QSize Size() const { return size_; }

    // BufferRing's: the buffer for the next frame, up to date; none while the
    // compositor holds them all.
    std::optional<int> Next() { return ring_->Next(); }
    const PixelBuffer& Pixels(int buffer) const { return ring_->Pixels(buffer); }
    void Written(int buffer, const QRect& touched) { ring_->Written(buffer, touched); }
    // The latest buffer, to be attached to the surface: held from now on
    // until the compositor lets it go.
    wl_buffer* Show() {
        ring_->Shown();
        return buffers_[*ring_->Latest()];
    }

private:
    static void Released(void* data, wl_buffer* buffer);

    QSize size_;
    size_t bytes_ = 0;
    void* memory_ = nullptr;
    std::vector<wl_buffer*> buffers_;
    std::optional<BufferRing> ring_;
};

}  // namespace veltra
