#pragma once

#include <cstdint>

namespace veltra {

// The dialog's six scroll bars, one for each setting, in the order of its rows.
enum class SettingsBar { dx, dy, dt1, dt2, Speed, Interval };
inline constexpr int kSettingsBarCount = 6;

// What a bar lets its setting be: Min to Max, both included.
struct BarRange {
    int16_t Min, Max;
};

// The bars' ranges, in the order of SettingsBar.
inline constexpr BarRange kBarRanges[kSettingsBarCount] = {{0, 10}, {0, 10}, {0, 10},
                                                           {0, 10}, {2, 50},  {5, 5000}};

inline constexpr BarRange RangeOf(SettingsBar bar) { return kBarRanges[static_cast<int>(bar)]; }

// What the dialog's behaviour needs of the window system that shows it. Each
// host (Qt on Linux, the Windows API on Windows) implements it for its own
// window; TConfForm knows nothing else of windows.
class ConfFormHost {
public:
    virtual ~ConfFormHost() = default;

    // Where the bar's thumb stands.
    virtual int16_t BarPosition(SettingsBar bar) = 0;
    // Moves the bar's thumb to `position`, clamped into the bar's range.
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
