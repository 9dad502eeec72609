#pragma once

#include <string>
#include <string_view>

namespace veltra {

// The text of `key` in `section` of a settings file's text, at most 255
// characters, or the empty text when the section or key is missing. Section
// and key names match without regard to ASCII case; every section of that
// name counts, and the first line with the key wins. Lines before the first
// section and lines starting with ";" hold no keys.
std::string FindIniValue(std::string_view text, std::string_view section, std::string_view key);

}  // namespace veltra
