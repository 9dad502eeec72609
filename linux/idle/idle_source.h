#pragma once

#include <functional>

namespace veltra {

// What an idle source tells the watcher: the session has had no input for the
// idle time; it has input again after that; the display or compositor that it
// watches has gone.
struct IdleEvents {
    std::function<void()> idle;
    std::function<void()> active;
    std::function<void()> gone;
};

// The session's own idle source, watched for as long as the object lives.
// Each waits on the event loop and wakes only when the session turns idle or
// active again.
class IdleSource {
public:
    virtual ~IdleSource() = default;
};

}  // namespace veltra
