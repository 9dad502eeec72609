#include "instance_mutex.h"

#include <string>

#include "module_identity.h"
#include "wide_text.h"

namespace veltra {

// Local: one per session, as the saver belongs to the session's desktop.
InstanceMutex::InstanceMutex()
    : mutex_(CreateMutexW(nullptr, FALSE, (L"Local\\" + WideText(kModuleName)).c_str())) {
    // Made by an instance of another integrity level (one started elevated),
    // the mutex refuses this one access: it is held all the same. Any other
    // failure says nothing of another instance, and the program runs.
    const DWORD error = GetLastError();
    anotherRuns_ = mutex_ ? error == ERROR_ALREADY_EXISTS : error == ERROR_ACCESS_DENIED;
}

InstanceMutex::~InstanceMutex() {
    if (mutex_) CloseHandle(mutex_);
}

}  // namespace veltra
