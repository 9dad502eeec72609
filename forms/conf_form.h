#pragma once

#include <cstdint>

namespace veltra {

// The dialog's six scroll bars, one for each setting, in the order of its rows.
enum class SettingsBar { dx, dy, dt1, dt2, Speed, Interval };
inline constexpr int kSettingsBarCount = 6;

// What the dialog's behaviour needs of the window system that shows it. Each
// host (Qt on Linux, the Windows API on Windows) implements it for its own
// window; TConfForm knows nothing else of windows.
class ConfFormHost {
public:
    virtual ~ConfFormHost() = default;

    // Where the bar's thumb stands.
    virtual int16_t BarPosition(SettingsBar bar) = 0;
    // Moves the bar's thumb to `position`, clamped into the bar's range
    // (conf_form_layout.h).
    virtual void SetBarPosition(SettingsBar bar, int16_t position) = 0;
    // Closes the window; the dialog being the main form, that ends the program.
    virtual void Close() = 0;
};

// The settings dialog's behaviour, the same on every window system. From
// FormCreate until OK the six values live in the bars alone.
class TConfForm {
public:
    explicit TConfForm(ConfFormHost& window) : window_(window) {}

    // Puts the settings file's values into the bars, each clamped by its range.
    void FormCreate();
    // Writes all six bars' values and closes. A failed write throws the
    // settings file's write error and leaves the form open with its bars as
    // they were, so OK can be pressed again.
    void btnOKClick();
    // Closes without writing anything.
    void btnCancelClick();

private:
    ConfFormHost& window_;
};

}  // namespace veltra
