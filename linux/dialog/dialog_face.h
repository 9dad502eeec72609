#pragma once

#include <QString>

namespace veltra {

// The face the settings dialog's labels and buttons ask for. Linux systems do
// not have it and fontconfig knows no alias for it.
inline const QString kDialogFace = QStringLiteral("ＭＳ ゴシック");

// Registers the stand-ins for kDialogFace: IPAGothic first, whose Latin letters
// are half and whose kana and kanji are full the pixel height, as the dialog's
// layout expects; then every other face that covers Japanese, so the texts
// keep their glyphs where IPAGothic is missing. Call once the QApplication
// exists, before the dialog is created.
void SubstituteDialogFace();

}  // namespace veltra
