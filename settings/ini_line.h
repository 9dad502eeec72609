#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace veltra {

// One line of a settings file, located by offsets into the file's whole text
// so that a writer can change one part of it and keep every other byte.
struct IniLine {
    enum class Kind {
        Blank,            // nothing but blanks and tabs
        Comment,          // first visible character ";"
        Section,          // "[name]"
        UnclosedSection,  // "[name" without "]": starts a section that no name reaches
        Key,              // "name=value"
        Other,            // anything else, kept as it is
    };

    Kind kind;
    std::string_view name;   // a section's or key's name without the blanks and tabs around it
    std::size_t begin;       // first byte of the line
    std::size_t contentEnd;  // first byte of the line end ("\n" or "\r\n"), or the end of the text
    std::size_t end;         // first byte after the line end
    std::size_t valueBegin;  // a key's value without the blanks and tabs around it
    std::size_t valueEnd;
};

// The lines of `text`. A line ends at "\n", and one "\r" right before it belongs
// to the line end; every other "\r", one at the very end of the text included,
// is an ordinary byte of its line, as a NUL is.
std::vector<IniLine> SplitIniLines(std::string_view text);

}  // namespace veltra
