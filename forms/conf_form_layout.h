#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "conf_form.h"

namespace veltra {

// The settings dialog as it is laid out, the same on every window system:
// from this table each host builds its dialog. Places and sizes are pixels of
// the client area at 96 pixels per inch; texts are UTF-8.

inline constexpr char kConfFormCaption[] = "Veltra";
inline constexpr int kConfFormClientWidth = 230, kConfFormClientHeight = 353;

// The face of every text in the dialog. No Linux system has it, nor every
// Windows one: each host stands another in, whose Latin letters are half and
// whose kana and kanji are full the pixel height, as the layout expects.
inline constexpr char kDialogFace[] = "ＭＳ ゴシック";

enum class ControlKind {
    Bevel,  // a sunken box drawn around the six rows
    Label,
    OkButton,
    CancelButton,
    ScrollBar,  // horizontal, steps of one for a line and for a page alike
};

struct ControlRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// What a bar lets its setting be: Min to Max, both included.
struct BarRange {
    int16_t Min = 0, Max = 0;
};

// One control of the dialog.
struct ConfControl {
    ControlKind kind;
    const char* name;  // the form's name for it: Bevel1, Label1, btnOK, Bardx, ...
    // A label's size is its text's, in whatever face stands in for the
    // dialog's: only its top left is laid out, and it is 0 by 0 here.
    ControlRect rect;
    std::string text = {};  // empty where the control shows none
    int fontPixels = 0;     // the height of the text's characters
    // A scroll bar's setting, the range its thumb moves in, and where the
    // thumb stands before FormCreate fills the bars: the setting's default.
    SettingsBar bar = SettingsBar::dx;
    BarRange range = {};
    int16_t position = 0;
};

// The two lines below the rows whose words each system chooses for itself:
// where the settings are kept, and where help is found.
struct ConfFormLines {
    std::string notice;   // Label7
    std::string contact;  // Label10
};

// Every control, in the order in which the form creates them, the first
// lowest. The order of the buttons and bars among them is the tab order:
// btnCancel, btnOK, then the bars from the top down.
std::vector<ConfControl> ConfFormControls(const ConfFormLines& lines);

}  // namespace veltra
