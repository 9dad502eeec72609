#include "dpi_awareness.h"

#include "win32.h"

namespace veltra {

void MakeLaterWindowsSystemDpiAware() {
    // Looked up rather than linked, so that the program still starts where
    // the system lacks it; through the type that stands for any function.
    using SetContext = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const auto setContext = reinterpret_cast<SetContext>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
    if (setContext) setContext(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE);
}

}  // namespace veltra
