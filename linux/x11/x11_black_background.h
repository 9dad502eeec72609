#pragma once

#include <cstdint>

namespace veltra {

// Gives an X window of ours a black background: the X server then paints it
// black itself when it is mapped and wherever it is exposed, and the program
// keeps no picture of it. Does nothing on any other window system.
void GiveX11BlackBackground(uint32_t window);

}  // namespace veltra
