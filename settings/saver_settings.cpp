#include "saver_settings.h"

#include <array>
#include <iterator>

namespace veltra {
namespace {

// A key of the section and the setting it holds; its default is that setting
// in kDefaultSaverSettings.
struct SettingKey {
    const char* name;
    int16_t SaverSettings::*setting;
};

constexpr SettingKey kDx{"dx", &SaverSettings::dx}, kDy{"dy", &SaverSettings::dy},
    kDt1{"dt1", &SaverSettings::dt1}, kDt2{"dt2", &SaverSettings::dt2},
    kSpeed{"Speed", &SaverSettings::Speed}, kInterval{"Interval", &SaverSettings::Interval};

// A read finds all six in one pass, whatever their order; a write stores them
// together, and new keys go into the file in this order, the dialog's.
constexpr SettingKey kWriteOrder[] = {kSpeed, kInterval, kDx, kDy, kDt1, kDt2};

}  // namespace

SaverSettings ReadSaverSettings(const ProfileFile& file) {
    std::array<IntegerKey, std::size(kWriteOrder)> keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = {kWriteOrder[i].name, kDefaultSaverSettings.*kWriteOrder[i].setting};
    const std::vector<int32_t> values = file.ReadIntegers(kSettingsSection, keys);

    SaverSettings settings{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        settings.*kWriteOrder[i].setting = static_cast<int16_t>(values[i]);  // the low 16 bits
    return settings;
}

void WriteSaverSettings(const ProfileFile& file, const SaverSettings& settings) {
    std::array<IntegerSetting, std::size(kWriteOrder)> values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = {kWriteOrder[i].name, settings.*kWriteOrder[i].setting};
    file.WriteIntegers(kSettingsSection, values);
}

}  // namespace veltra
