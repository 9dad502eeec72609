#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veltra {

// The texts of `keys` in `section` of a settings file's text, in the order of
// `keys`, from one pass over the text: each at most 255 characters, or the
// empty text when the section or key is missing. Section and key names match
// without regard to ASCII case; every section of that name counts, and the
// first line with the key wins. Lines before the first section and lines
// starting with ";" hold no keys.
std::vector<std::string> FindIniValues(std::string_view text, std::string_view section,
                                       std::span<const std::string_view> keys);

// The text of one key, by the rules of FindIniValues.
std::string FindIniValue(std::string_view text, std::string_view section, std::string_view key);

// Sets `key` in `section` of the settings file's `text` to `value`, in place,
// every other byte kept. The key that FindIniValue would find gets the new
// value in its own line; otherwise a new line goes after the last line of the
// first such section that is neither blank nor a comment (right after its
// header when it has none), or, without the section, a new section goes at the
// end. New lines end the way the text's first ended line does; a last line
// without a line end gets one and keeps every byte of its own, a "\r" at its
// end included.
void SetIniValue(std::string& text, std::string_view section, std::string_view key,
                 std::string_view value);

// The most bytes that SetIniValue adds to a text for these names and value. A
// text with that much spare capacity is changed without being copied, so a
// write of a big file holds it in memory once.
std::size_t MostBytesSetIniValueAdds(std::string_view section, std::string_view key,
                                     std::string_view value);

}  // namespace veltra
