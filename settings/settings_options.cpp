/*
 * Turns command-line arguments into setting overrides and keeps one set of them for the run.
 * SettingsOptionsOf matches arguments against kOptions and returns either the overrides or an
 * error text, without touching the stored set. A caller passes the result to SetRunOverrides, and
 * later lays RunOverrides() over the file's settings with AppliedTo.
 */
#include "settings_options.h"

#include "profile_number.h"

namespace veltra {
namespace {

// An option's name without its dashes, and the setting it gives.
struct SettingOption {
    std::string_view name;
    std::optional<int16_t> SettingsOverrides::*setting;
};

constexpr SettingOption kOptions[] = {
    {"dx", &SettingsOverrides::dx},       {"dy", &SettingsOverrides::dy},
    {"dt1", &SettingsOverrides::dt1},     {"dt2", &SettingsOverrides::dt2},
    {"speed", &SettingsOverrides::Speed}, {"interval", &SettingsOverrides::Interval},
};

// The option that `argument` spells, with one dash or two; null for any other.
const SettingOption* OptionOf(std::string_view argument) {
    if (!argument.starts_with('-')) return nullptr;
    // Strips two dashes at most, so "---dx" becomes "-dx" and matches no option.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    for (const SettingOption& option : kOptions) {
        if (option.name == argument) return &option;
    }
    return nullptr;
}

// Starts with no setting given, so until SetRunOverrides is called AppliedTo returns the file's
// values unchanged.
SettingsOverrides runOverrides;

}  // namespace

SaverSettings SettingsOverrides::AppliedTo(SaverSettings fromFile) const {
    return {dx.value_or(fromFile.dx),       dy.value_or(fromFile.dy),
            dt1.value_or(fromFile.dt1),     dt2.value_or(fromFile.dt2),
            Speed.value_or(fromFile.Speed), Interval.value_or(fromFile.Interval)};
}

std::variant<SettingsOverrides, std::string> SettingsOptionsOf(
    std::span<const std::string_view> arguments) {
    SettingsOverrides overrides;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const SettingOption* option = OptionOf(arguments[i]);
        // Skips this one argument only; whatever follows an unknown option is still examined as a
        // possible option itself.
        if (!option) continue;
        if (i + 1 == arguments.size()) return std::string(arguments[i]) + " needs a number";
        // Taken as the value even when it begins with a dash: that lets "--dt1 -3" work, and makes
        // "--dx --dy 3" an error about "--dy".
        const std::string_view value = arguments[++i];
        const auto number = ParseProfileNumber(value);
        if (!number) {
            return std::string(arguments[i - 1]) + " needs a number, not \"" + std::string(value) +
                   "\"";
        }
        overrides.*option->setting = static_cast<int16_t>(*number);  // the low 16 bits
    }
    return overrides;
}

void SetRunOverrides(const SettingsOverrides& overrides) { runOverrides = overrides; }

const SettingsOverrides& RunOverrides() { return runOverrides; }

}  // namespace veltra
