#pragma once

#include "win32.h"

namespace veltra {

// The mark that this program is running in the user's session: a named mutex,
// held for as long as the object lives. Windows drops it when the process ends
// in any way, so it is never left stale.
class InstanceMutex {
public:
    InstanceMutex();
    ~InstanceMutex();
    InstanceMutex(const InstanceMutex&) = delete;
    InstanceMutex& operator=(const InstanceMutex&) = delete;

    // True when another instance had made the mutex first.
    bool AnotherInstanceRuns() const { return anotherRuns_; }

private:
    HANDLE mutex_;
    bool anotherRuns_;
};

}  // namespace veltra
