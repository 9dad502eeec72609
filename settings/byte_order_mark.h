#pragma once

#include <cstddef>
#include <string_view>

namespace veltra {

// The mark that some editors (Windows' Notepad among them) put at the start
// of a UTF-8 text: it is no character of the text's first line, and it stays
// where it is when the text is written back.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// How many bytes at the start of `text` are its UTF-8 mark: 3 or 0.
inline std::size_t Utf8MarkLength(std::string_view text) {
    return text.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
}

// Whether `text` starts with the mark of UTF-16 in either byte order, a text
// whose names and numbers a byte-wise reader cannot see and whose writer would
// mix its bytes with ASCII.
inline bool IsUtf16Text(std::string_view text) {
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

}  // namespace veltra
