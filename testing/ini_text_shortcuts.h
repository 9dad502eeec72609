#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "ini_text.h"

namespace veltra {

// The settings text's rules in one call, and for one key at a time, as a test
// states what it expects of them; the program reads all its keys at once, and
// edits the text in steps that it can also make in place.

// IniEditsSetting and ApplyIniEdits in one: sets the keys of `settings` in `text`.
inline void SetIniValues(std::string& text, std::string_view section,
                         std::span<const IniSetting> settings) {
    ApplyIniEdits(text, IniEditsSetting(text, section, settings));
}

// The text of one key, by the rules of FindIniValues.
inline std::string FindIniValue(std::string_view text, std::string_view section, std::string_view key) {
    return FindIniValues(text, section, std::span(&key, 1)).front();
}

// Sets one key, by the rules of SetIniValues.
inline void SetIniValue(std::string& text, std::string_view section, std::string_view key,
                        std::string_view value) {
    const IniSetting setting{key, value};
    SetIniValues(text, section, std::span(&setting, 1));
}

// MostBytesIniSettingsAdd for one key.
inline std::size_t MostBytesSetIniValueAdds(std::string_view section, std::string_view key,
                                            std::string_view value) {
    const IniSetting setting{key, value};
    return MostBytesIniSettingsAdd(section, std::span(&setting, 1));
}

}  // namespace veltra
