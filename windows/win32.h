#pragma once

// The Windows API, for every file of the Windows host. windows.h defines the
// system commands as macros, which would rewrite the core's own names for them
// (sys_command.h, with the same values); they are taken back here.
#include <windows.h>

#undef SC_MINIMIZE
#undef SC_MAXIMIZE
#undef SC_CLOSE
#undef SC_RESTORE
#undef SC_SCREENSAVE
