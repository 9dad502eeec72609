/*
 * Builds the dialog as a flat list of plain values, which a host turns into real controls. Small
 * helpers each fill in the fields that their kind of control uses and leave the rest at the
 * struct's defaults, so a reader has to look at the kind before trusting the other fields.
 * ConfFormControls calls them in creation order and adds the host's two lines and the default
 * settings.
 */
#include "conf_form_layout.h"

#include <utility>

#include "module_identity.h"
#include "saver_settings.h"

namespace veltra {
namespace {

constexpr int kRowFontPixels = 15;   // the rows' labels and the buttons
constexpr int kLineFontPixels = 13;  // the four lines below the rows

// The text stays empty and the font height 0. The bar field still reads dx, its default, which
// means nothing for a bevel.
ConfControl Bevel(const char* name, ControlRect rect) {
    return {.kind = ControlKind::Bevel, .name = name, .rect = rect};
}

// Only left and top are given, so width and height stay 0 and the host has to size the label from
// its text.
ConfControl Label(const char* name, int left, int top, std::string text, int fontPixels) {
    return {.kind = ControlKind::Label, .name = name, .rect = {left, top}, .text = std::move(text),
            .fontPixels = fontPixels};
}

ConfControl Button(ControlKind kind, const char* name, ControlRect rect, std::string text) {
    return {.kind = kind, .name = name, .rect = rect, .text = std::move(text), .fontPixels = kRowFontPixels};
}

// The position is not checked against the range here; the caller has to pass one that lies within
// it.
ConfControl Bar(const char* name, ControlRect rect, SettingsBar bar, BarRange range, int16_t position) {
    return {.kind = ControlKind::ScrollBar, .name = name, .rect = rect, .bar = bar, .range = range,
            .position = position};
}

}  // namespace

// Moving an entry changes stacking and tab order, not just the listing: btnCancel comes before
// btnOK although it stands to its right, at 131 against 33.
std::vector<ConfControl> ConfFormControls(const ConfFormLines& lines) {
    const SaverSettings& defaults = kDefaultSaverSettings;
    return {
        Bevel("Bevel1", {13, 15, 204, 203}),
        Label("Label1", 33, 26, "dｘ", kRowFontPixels),
        Label("Label2", 33, 59, "dｙ", kRowFontPixels),
        Label("Label3", 33, 92, "dα", kRowFontPixels),
        Label("Label4", 33, 124, "dβ", kRowFontPixels),
        Label("Label5", 26, 157, "速度", kRowFontPixels),
        Label("Label6", 16, 190, "色周期", kRowFontPixels),
        Label("Label7", 18, 267, lines.notice, kLineFontPixels),
        Label("Label8", 21, 229, kApplicationTitle, kLineFontPixels),
        Label("Label9", 67, 249, std::string("Version ") + kModuleVersion, kLineFontPixels),
        Label("Label10", 26, 284, lines.contact, kLineFontPixels),
        Button(ControlKind::CancelButton, "btnCancel", {131, 321, 66, 20}, "ｷｬﾝｾﾙ"),
        Button(ControlKind::OkButton, "btnOK", {33, 321, 66, 21}, "OK"),
        Bar("Bardx", {65, 25, 140, 19}, SettingsBar::dx, {0, 10}, defaults.dx),
        Bar("Bardy", {65, 57, 140, 21}, SettingsBar::dy, {0, 10}, defaults.dy),
        Bar("Bardt1", {65, 90, 140, 20}, SettingsBar::dt1, {0, 10}, defaults.dt1),
        Bar("bardt2", {65, 123, 140, 20}, SettingsBar::dt2, {0, 10}, defaults.dt2),
        Bar("BarSpeed", {65, 155, 140, 21}, SettingsBar::Speed, {2, 50}, defaults.Speed),
        Bar("BarColor", {65, 188, 140, 21}, SettingsBar::Interval, {5, 5000}, defaults.Interval),
    };
}

}  // namespace veltra
