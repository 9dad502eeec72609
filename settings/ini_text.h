#pragma once

#include <cstddef>
#include <optional>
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

// A key and the text to store under it.
struct IniSetting {
    std::string_view key;
    std::string_view value;
};

// One change of a settings file's text: `oldLength` bytes at `offset` of the
// old text give way to `bytes`. A changed value is followed on its line by
// `blanksAfter` blanks and tabs, room that a write in place may fill; new
// lines replace nothing and have none.
struct IniEdit {
    std::size_t offset;
    std::size_t oldLength;
    std::size_t blanksAfter;
    std::string bytes;
};

// The edits that set each key in `section` of the settings file's `text` to
// its value, in the order of their offsets, from one pass over the text; every
// other byte is kept. The key that FindIniValues would find gets the new value
// in its own line; the keys not found go, in their order, after the last line
// of the first such section that is neither blank nor a comment (right after
// its header when it has none), or, without the section, into a new section
// at the end. New lines end the way the text's first ended line does, or in
// `unendedLineEnd` when no line has ended yet; a last line without a line end
// gets one and keeps every byte of its own, a "\r" at its end included.
std::vector<IniEdit> IniEditsSetting(std::string_view text, std::string_view section,
                                     std::span<const IniSetting> settings,
                                     std::string_view unendedLineEnd = "\n");

// `text` with `edits` (IniEditsSetting's, for this text) made, inside its own
// buffer when that has room for them (MostBytesIniSettingsAdd).
void ApplyIniEdits(std::string& text, std::span<const IniEdit> edits);

// The edits as a write over the old file where it lies makes them, none
// changing the length of what it replaces, so that no byte outside the
// changed lines moves: a shorter value fills the rest of its old width and
// the blanks after it with blanks, which a reader trims away. Only the edit
// at the very end of the text, new lines there included, may grow. Nullopt
// when some other edit must grow (a longer value, or new lines, followed by
// more of the text).
std::optional<std::vector<IniEdit>> SameLengthIniEdits(std::span<const IniEdit> edits,
                                                       std::size_t textSize);

// The most bytes that the edits setting these names and values add to a text.
// A text with that much spare capacity is changed without being copied, so a
// write of a big file holds it in memory once.
std::size_t MostBytesIniSettingsAdd(std::string_view section,
                                    std::span<const IniSetting> settings);

}  // namespace veltra
