#include "shm_buffers.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>

namespace veltra {

namespace {

// The buffer shown, the one before it not yet let go, and one to write.
constexpr size_t kMostBuffers = 3;

}  // namespace

ShmBuffers::ShmBuffers(wl_shm& shm, QSize size)
    : shm_(shm), size_(size), bytes_(static_cast<size_t>(size.width()) * 4 * size.height()) {
    std::vector<PixelBuffer> pixels;
    for (int i = 0; i < 2; ++i) {
        const std::optional<PixelBuffer> added = Add();
        if (!added) return;
        pixels.push_back(*added);
    }
    ring_.emplace(std::move(pixels));
}

ShmBuffers::~ShmBuffers() {
    for (const Piece& piece : pieces_) {
        wl_buffer_destroy(piece.buffer);
        munmap(piece.memory, bytes_);
    }
}

std::optional<PixelBuffer> ShmBuffers::Add() {
    const int file = memfd_create("veltra-output", MFD_CLOEXEC);
    if (file < 0) return std::nullopt;
    void* memory = MAP_FAILED;
    if (ftruncate(file, static_cast<off_t>(bytes_)) == 0)
        memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (memory == MAP_FAILED) {
        close(file);
        return std::nullopt;
    }
    wl_shm_pool* pool = wl_shm_create_pool(&shm_, file, static_cast<int32_t>(bytes_));
    close(file);  // the pool holds its own copy of the descriptor
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, size_.width(), size_.height(), size_.width() * 4, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);  // the buffer keeps the memory shared
    static const wl_buffer_listener listener{Released};
    wl_buffer_add_listener(buffer, &listener, this);
    pieces_.push_back({buffer, memory});
    // Black as the canvas writes it, the unused byte set too: fresh pages
    // read as zeros, which a compositor that copies that byte into its
    // screenshots shows as transparent.
    std::fill_n(static_cast<uint32_t*>(memory), bytes_ / 4, kXrgb8888.ValueOf(0));
    return PixelBuffer{memory, size_.width(), size_.height(), size_.width(), kXrgb8888};
}

std::optional<int> ShmBuffers::Next() {
    if (const std::optional<int> next = ring_->Next()) return next;
    if (pieces_.size() >= kMostBuffers) return std::nullopt;
    const std::optional<PixelBuffer> added = Add();
    if (!added) return std::nullopt;
    ring_->Add(*added);
    return ring_->Next();
}

void ShmBuffers::Released(void* data, wl_buffer* buffer) {
    auto& buffers = *static_cast<ShmBuffers*>(data);
    const auto found = std::find_if(buffers.pieces_.begin(), buffers.pieces_.end(),
                                    [&](const Piece& piece) { return piece.buffer == buffer; });
    if (found != buffers.pieces_.end()) buffers.ring_->Released(static_cast<int>(found - buffers.pieces_.begin()));
}

}  // namespace veltra
