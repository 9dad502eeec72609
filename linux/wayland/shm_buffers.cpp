#include "shm_buffers.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>

namespace veltra {

ShmBuffers::ShmBuffers(wl_shm& shm, QSize size, int count) : size_(size) {
    const int stride = size.width() * 4;
    const size_t bufferBytes = static_cast<size_t>(stride) * size.height();
    const int file = memfd_create("veltra-output", MFD_CLOEXEC);
    if (file < 0) return;
    bytes_ = bufferBytes * count;
    if (ftruncate(file, static_cast<off_t>(bytes_)) == 0)
        memory_ = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (memory_ == MAP_FAILED || !memory_) {
        memory_ = nullptr;
        close(file);
        return;
    }
    wl_shm_pool* pool = wl_shm_create_pool(&shm, file, static_cast<int32_t>(bytes_));
    close(file);  // the pool holds its own copy of the descriptor
    std::vector<PixelBuffer> pixels;
    for (int i = 0; i < count; ++i) {
        wl_buffer* buffer = wl_shm_pool_create_buffer(pool, static_cast<int32_t>(bufferBytes * i), size.width(),
                                                      size.height(), stride, WL_SHM_FORMAT_XRGB8888);
        static const wl_buffer_listener listener{Released};
        wl_buffer_add_listener(buffer, &listener, this);
        buffers_.push_back(buffer);
        pixels.push_back({static_cast<unsigned char*>(memory_) + bufferBytes * i, size.width(), size.height(),
                          size.width(), kXrgb8888});
    }
    wl_shm_pool_destroy(pool);  // the buffers keep the memory shared
    // Black as the canvas writes it, the unused byte set too: fresh pages
    // read as zeros, which a compositor that copies that byte into its
    // screenshots shows as transparent.
    std::fill_n(static_cast<uint32_t*>(memory_), bytes_ / 4, kXrgb8888.ValueOf(0));
    ring_.emplace(std::move(pixels));
}

ShmBuffers::~ShmBuffers() {
    for (wl_buffer* buffer : buffers_) wl_buffer_destroy(buffer);
    if (memory_) munmap(memory_, bytes_);
}

void ShmBuffers::Released(void* data, wl_buffer* buffer) {
    auto& buffers = *static_cast<ShmBuffers*>(data);
    const auto found = std::find(buffers.buffers_.begin(), buffers.buffers_.end(), buffer);
    if (found != buffers.buffers_.end()) buffers.ring_->Released(static_cast<int>(found - buffers.buffers_.begin()));
}

}  // namespace veltra
