// A Wayland client that keeps the session from going idle, as a film player
// does: a small window of its own, shown, with an idle inhibitor on its
// surface (compositors honour an inhibitor only while its surface is visible).
// It writes "inhibiting" on standard output once the compositor has both, and
// runs until it is ended.
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstring>

#include "idle-inhibit-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

// Filled in by the listeners through their `data` pointer. A global the compositor does not
// announce stays null, which main checks before using any.
struct Globals {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    xdg_wm_base* shell = nullptr;
    zwp_idle_inhibit_manager_v1* inhibitors = nullptr;
    bool configured = false;
};

// Binds version 1, so the listeners below need handlers only for the events of that version.
template <typename Proxy>
void Bind(wl_registry* registry, uint32_t name, const char* interface, const wl_interface& wanted, Proxy*& proxy) {
    if (std::strcmp(interface, wanted.name) == 0)
        proxy = static_cast<Proxy*>(wl_registry_bind(registry, name, &wanted, 1));
}

void Announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto& globals = *static_cast<Globals*>(data);
    Bind(registry, name, interface, wl_compositor_interface, globals.compositor);
    Bind(registry, name, interface, wl_shm_interface, globals.shm);
    Bind(registry, name, interface, xdg_wm_base_interface, globals.shell);
    Bind(registry, name, interface, zwp_idle_inhibit_manager_v1_interface, globals.inhibitors);
}

// Nothing is done here, but the listener still needs a handler, as libwayland aborts on an event
// whose handler is null.
void Withdrawn(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener = {Announced, Withdrawn};

// A compositor may treat a client that leaves its pings unanswered as hung.
constexpr xdg_wm_base_listener kShellListener = {
    [](void*, xdg_wm_base* shell, uint32_t serial) { xdg_wm_base_pong(shell, serial); }};

// The configure must be acknowledged before the commit that first gives the surface a buffer; the
// flag then ends the waiting loop in main.
constexpr xdg_surface_listener kSurfaceListener = {[](void* data, xdg_surface* surface, uint32_t serial) {
    xdg_surface_ack_configure(surface, serial);
    static_cast<Globals*>(data)->configured = true;
}};

// A grey square in shared memory.
wl_buffer* Square(wl_shm* shm, int side) {
    // Four bytes to a pixel: a side of 64 gives a stride of 256 and a size of 16384 bytes.
    const int stride = side * 4, size = stride * side;
    const int fd = memfd_create("idle_inhibitor", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, size) != 0) return nullptr;
    void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) return nullptr;
    std::memset(pixels, 0x80, size);
    // The bytes stay in the shared file after unmapping, where the compositor reads them through
    // its own mapping.
    munmap(pixels, size);
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, size);
    wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, side, side, stride, WL_SHM_FORMAT_XRGB8888);
    // The buffer keeps the pool's memory alive, and libwayland has duplicated the descriptor for
    // sending, so both can go now.
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "idle_inhibitor: no Wayland compositor\n");
        return 1;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &kRegistryListener, &globals);
    // Returns once the compositor has answered the registry request, so every global it had to
    // offer has passed through Announced.
    wl_display_roundtrip(display);
    if (!globals.compositor || !globals.shm || !globals.shell || !globals.inhibitors) {
        std::fprintf(stderr, "idle_inhibitor: the compositor lacks a global this needs\n");
        return 1;
    }
    xdg_wm_base_add_listener(globals.shell, &kShellListener, nullptr);
    wl_surface* surface = wl_compositor_create_surface(globals.compositor);
    xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(globals.shell, surface);
    xdg_surface_add_listener(shellSurface, &kSurfaceListener, &globals);
    xdg_toplevel_set_title(xdg_surface_get_toplevel(shellSurface), "idle_inhibitor");
    // This first commit carries no buffer on purpose: xdg-shell sends the first configure in reply
    // to it, and attaching a buffer earlier is a protocol error.
    wl_surface_commit(surface);
    while (!globals.configured)
        if (wl_display_dispatch(display) < 0) return 1;
    wl_surface_attach(surface, Square(globals.shm, 64), 0, 0);
    zwp_idle_inhibit_manager_v1_create_inhibitor(globals.inhibitors, surface);
    wl_surface_commit(surface);
    // Waits until the compositor has processed the commit and the inhibitor, so the line printed
    // next does not come too early.
    wl_display_roundtrip(display);
    std::printf("inhibiting\n");
    // Standard output to a pipe is fully buffered, and without the flush a waiting reader would
    // see nothing while the loop below runs.
    std::fflush(stdout);
    // Dispatching also answers pings; it returns -1 when the connection is lost, which ends the
    // program.
    while (wl_display_dispatch(display) >= 0) {
    }
    return 0;
}
