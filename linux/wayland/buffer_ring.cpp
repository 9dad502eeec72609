/*
 * Keeps several pixel buffers in step, though each frame is drawn into just one. Next picks a free
 * buffer and copies in what it missed. After the drawing, Written marks the touched area as
 * missing from the others.
 */
#include "buffer_ring.h"

#include <cstring>

namespace veltra {

namespace {

unsigned char* PixelAt(const PixelBuffer& buffer, int x, int y) {
    // The stride counts pixels, not bytes: with stride 100 and 4 bytes a pixel, (2, 1) starts at
    // byte 408.
    return static_cast<unsigned char*>(buffer.bits) + (y * buffer.stride + x) * buffer.layout.bytes;
}

}  // namespace

BufferRing::BufferRing(std::vector<PixelBuffer> buffers)
    : buffers_(std::move(buffers)),
      lacking_(buffers_.size()),
      held_(buffers_.size(), false),
      written_(buffers_.size(), 0) {}

std::optional<int> BufferRing::Next() {
    if (latest_ && !held_[*latest_]) return latest_;
    // Of the free buffers, the one that lacks least: the one written last.
    std::optional<int> next;
    for (int buffer = 0; buffer < static_cast<int>(buffers_.size()); ++buffer)
        if (!held_[buffer] && (!next || written_[buffer] > written_[*next])) next = buffer;
    if (next) CatchUp(*next);
    return next;
}

void BufferRing::Add(PixelBuffer buffer) {
    buffers_.push_back(buffer);
    lacking_.push_back(latest_ ? QRect(0, 0, buffer.width, buffer.height) : QRect());
    held_.push_back(false);
    written_.push_back(0);
}

void BufferRing::CatchUp(int buffer) {
    const QRect& rect = lacking_[buffer];
    // Past this line latest_ has a value, since an area becomes non-empty only once a frame was
    // written.
    if (rect.isEmpty()) return;
    const PixelBuffer& from = buffers_[*latest_];
    const PixelBuffer& to = buffers_[buffer];
    const size_t rowBytes = static_cast<size_t>(rect.width()) * to.layout.bytes;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memcpy(PixelAt(to, rect.left(), y), PixelAt(from, rect.left(), y), rowBytes);
    lacking_[buffer] = QRect();
}

void BufferRing::Written(int buffer, const QRect& touched) {
    const QRect onBuffer = touched & QRect(0, 0, buffers_[buffer].width, buffers_[buffer].height);
    // The union is a bounding box, so two distant areas also bring in the pixels between them,
    // which CatchUp then copies too.
    for (int other = 0; other < static_cast<int>(buffers_.size()); ++other)
        if (other != buffer) lacking_[other] |= onBuffer;
    latest_ = buffer;
    written_[buffer] = ++frames_;
}

}  // namespace veltra
