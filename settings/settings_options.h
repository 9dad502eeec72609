#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "saver_settings.h"

namespace veltra {

// Settings that the command line gives the saver for one run, in place of the
// file's: how a screen-saver host (XScreenSaver's sliders) sets them. They are
// never written; a setting that none gives keeps the file's value.
struct SettingsOverrides {
    std::optional<int16_t> dx{}, dy{}, dt1{}, dt2{}, Speed{}, Interval{};

    SaverSettings AppliedTo(SaverSettings fromFile) const;
    friend bool operator==(const SettingsOverrides&, const SettingsOverrides&) = default;
};

// The overrides that `arguments` (those after the program's name) ask for:
// "--dx N", "--dy N", "--dt1 N", "--dt2 N", "--speed N" and "--interval N",
// each also with one dash, anywhere among them; N is read by the settings
// file's number syntax and its low 16 bits kept, and the last of a repeated
// option holds. Every other argument is passed over. An error text, which
// says what is wrong, when an option has no value after it or one that is no
// number.
std::variant<SettingsOverrides, std::string> SettingsOptionsOf(
    std::span<const std::string_view> arguments);

// The overrides of this run: set once by the program's start, in saver mode
// only, and applied by the saver's form after it reads the file.
void SetRunOverrides(const SettingsOverrides& overrides);
const SettingsOverrides& RunOverrides();

}  // namespace veltra
