#pragma once

#include <string>

namespace veltra {

// The face of the settings dialog's texts: kDialogFace ("ＭＳ ゴシック") when the system
// has it (under that name or as a stand-in that the system maps to it), else
// another Japanese Gothic face, else any face that covers Japanese.
std::wstring DialogFace();

}  // namespace veltra
