#include "instance_mutex.h"

#include <string>

#include "module_identity.h"
#include "wide_text.h"

namespace veltra {

// Local: one per session, as the saver belongs to the session's desktop.
InstanceMutex::InstanceMutex()
    : mutex_(CreateMutexW(nullptr, FALSE, (L"Local\\" + WideText(kModuleName)).c_str())),
      anotherRuns_(mutex_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {}

InstanceMutex::~InstanceMutex() {
    if (mutex_) CloseHandle(mutex_);
}

}  // namespace veltra
