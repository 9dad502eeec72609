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

// `text` with `key` in `section` set to `value`, every other byte kept. The
// key that FindIniValue would find gets the new value in its own line;
// otherwise a new line goes after the last line of the first such section that
// is neither blank nor a comment (right after its header when it has none),
// or, without the section, a new section goes at the end. New lines end the
// way the text's first ended line does; a last line without a line end gets
// one and keeps every byte of its own, a "\r" at its end included.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

}  // namespace veltra
