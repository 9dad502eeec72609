#pragma once

namespace veltra {

// The program is aware of each monitor's DPI (its manifest says so): the
// saver and its preview draw in device pixels on every monitor. Windows that
// this thread makes after the call are aware of the system's DPI alone, which
// is all that a window laid out once for it can honour: on a monitor of
// another DPI the system scales them, as pictures. Before Windows 10 1607,
// which has no such setting per thread, the call changes nothing.
void MakeLaterWindowsSystemDpiAware();

}  // namespace veltra
