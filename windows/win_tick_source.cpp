#include "win_tick_source.h"

#include "win32.h"
// After windows.h, which it needs:
#include <timeapi.h>

namespace veltra {

WinTickSource::WinTickSource() { timeBeginPeriod(1); }

WinTickSource::~WinTickSource() { timeEndPeriod(1); }

uint32_t WinTickSource::GetTickCount() { return ::GetTickCount(); }

}  // namespace veltra
