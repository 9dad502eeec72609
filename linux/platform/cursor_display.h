#pragma once

namespace veltra {

// The pointer's display count: ShowCursor(false) lowers it and ShowCursor(true)
// raises it, and the pointer is hidden over the program's windows while the
// count is below 0. Returns the new count. Paired calls leave it where it began.
int ShowCursor(bool show);

}  // namespace veltra
