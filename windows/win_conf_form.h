#pragma once

#include "conf_form.h"
#include "form_window.h"
#include "win32.h"
#include "win_application.h"

namespace veltra {

// The settings dialog on Windows: a fixed-size captioned window "Veltra" laid
// out in pixels at 96 dpi (scaled to the screen's), six horizontal scroll bars,
// OK and cancel, with Japanese texts. It hosts TConfForm: the bars' positions
// are its values, and OK, cancel and the window's close go to it.
class WinConfForm : public FormWindow, private ConfFormHost {
public:
    // `owner`, when not null, is the window that owns the dialog (Windows'
    // screen-saver settings, through "/c:HWND").
    WinConfForm(WinApplication& application, HWND owner);
    ~WinConfForm() override;

    void FormCreate() { form_.FormCreate(); }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreateControls();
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
    TConfForm form_;
    int dpi_;
    HFONT rowFont_ = nullptr;   // the rows' labels and the buttons
    HFONT lineFont_ = nullptr;  // the four lines below the rows
    HWND btnCancel_ = nullptr;
    HWND btnOK_ = nullptr;
    HWND bars_[kSettingsBarCount] = {};  // in the order of SettingsBar
};

}  // namespace veltra
