#pragma once

#include "conf_form_layout.h"

namespace veltra {

// Registers the stand-ins for the dialog's face, kDialogFace, which Linux
// systems do not have and for which fontconfig knows no alias: IPAGothic
// first, whose Latin letters are half and whose kana and kanji are full the
// pixel height, as the dialog's layout expects; then every other face that
// covers Japanese, so the texts keep their glyphs where IPAGothic is missing.
// Call once the QApplication exists, before the dialog is created.
void SubstituteDialogFace();

}  // namespace veltra
