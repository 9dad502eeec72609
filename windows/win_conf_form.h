#pragma once

#include <map>

#include "conf_form.h"
#include "conf_form_layout.h"
#include "form_window.h"
#include "win32.h"
#include "win_application.h"

namespace veltra {

// The settings dialog on Windows: a fixed-size captioned window built from the
// dialog's layout (conf_form_layout.h), its pixels at 96 dpi scaled to the
// screen's. It hosts TConfForm: the bars' positions are its values, and OK,
// cancel and the window's close go to it.
class WinConfForm : public FormWindow, private ConfFormHost {
public:
    // `owner`, when not null, is the window that owns the dialog (Windows'
    // screen-saver settings, through "/c:HWND"): it stays disabled while the
    // dialog is open, as under a modal dialog, so that it cannot close first.
    WinConfForm(WinApplication& application, HWND owner);
    ~WinConfForm() override;

    void FormCreate() { form_.FormCreate(); }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The control's window in its place, with its text in the dialog's face.
    void CreateControl(const ConfControl& control);
    // The dialog's face, `pixels` high at 96 dpi.
    HFONT FontOf(int pixels);
    void PaintBevel();
    // A request from the bar's arrows, groove, thumb or keys.
    void Scroll(HWND bar, WORD request);
    // The key that Enter and Escape stand for in the dialog's keys.
    void DialogKey(WORD command);
    int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }

    int16_t BarPosition(SettingsBar bar) override;
    void SetBarPosition(SettingsBar bar, int16_t position) override;
    void Close() override { CloseMainForm(); }

    WinApplication& application_;
    HWND owner_;
    TConfForm form_;
    int dpi_;
    std::map<int, HFONT> fonts_;  // by their height at 96 dpi
    RECT bevel_{};                // in device pixels
    HWND btnCancel_ = nullptr;
    HWND btnOK_ = nullptr;
    HWND bars_[kSettingsBarCount] = {};  // in the order of SettingsBar
};

}  // namespace veltra
