#pragma once

#include <cstdlib>
#include <memory>

namespace veltra {

// A reply (or an error) from the X server, which the receiver frees.
struct FreeX11Reply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using X11Reply = std::unique_ptr<Reply, FreeX11Reply>;

}  // namespace veltra
