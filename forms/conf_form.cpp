/*
 * Carries the settings from the file to the dialog's bars and, on OK, from the bars back to the
 * file, each time as one whole SaverSettings.
 */
#include "conf_form.h"

#include "profile_file.h"
#include "saver_settings.h"

namespace veltra {

void TConfForm::FormCreate() {
    // Showing a value can change it: a Speed of 100 in the file stands at 50 on its bar, and OK
    // then writes 50.
    const SaverSettings settings = ReadSaverSettings(ProfileFile(kSettingsFileName));
    window_.SetBarPosition(SettingsBar::dx, settings.dx);
    window_.SetBarPosition(SettingsBar::dy, settings.dy);
    window_.SetBarPosition(SettingsBar::dt1, settings.dt1);
    window_.SetBarPosition(SettingsBar::dt2, settings.dt2);
    window_.SetBarPosition(SettingsBar::Speed, settings.Speed);
    window_.SetBarPosition(SettingsBar::Interval, settings.Interval);
}

void TConfForm::btnOKClick() {
    const SaverSettings shown{
        .dx = window_.BarPosition(SettingsBar::dx),
        .dy = window_.BarPosition(SettingsBar::dy),
        .dt1 = window_.BarPosition(SettingsBar::dt1),
        .dt2 = window_.BarPosition(SettingsBar::dt2),
        .Speed = window_.BarPosition(SettingsBar::Speed),
        .Interval = window_.BarPosition(SettingsBar::Interval),
    };
    // The write comes before Close because an exception from it has to skip the closing.
    WriteSaverSettings(ProfileFile(kSettingsFileName), shown);
    window_.Close();
}

void TConfForm::btnCancelClick() { window_.Close(); }

}  // namespace veltra
