#pragma once

#include <string_view>

#include "win32.h"

namespace veltra {

// The window that Windows names beside a screen saver's switch, as a decimal
// handle: after a colon in the first argument ("/c:1234"), or else as the
// second argument ("/p 1234"). Null when there is none or it is no window.
HWND SwitchWindow(std::string_view commandLine);

// True when the first argument asks for the small preview that Windows'
// screen-saver settings show: its second byte is P or p.
bool AsksForPreview(std::string_view commandLine);

}  // namespace veltra
