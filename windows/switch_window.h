#pragma once

#include <optional>
#include <string_view>

#include "win32.h"

namespace veltra {

// The window handle that Windows names beside a screen saver's switch, in
// decimal: after a colon in the first argument ("/c:1234"), or else as the
// second argument ("/p 1234"). None when no handle is named; the handle as
// named, whether or not a window has it (still).
std::optional<HWND> SwitchHandle(std::string_view commandLine);

// The window that SwitchHandle names, when there is one; else null.
HWND SwitchWindow(std::string_view commandLine);

// True when the first argument asks for the small preview that Windows'
// screen-saver settings show: its second byte is P or p.
bool AsksForPreview(std::string_view commandLine);

}  // namespace veltra
