#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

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

// The lines of `text` in order, for a range-for loop. Each line is found when
// the loop reaches it and none is kept, so a pass over a text of any size holds
// one line at a time. A line ends at "\n", and one "\r" right before it belongs
// to the line end; every other "\r", one at the very end of the text included,
// is an ordinary byte of its line, as a NUL is. A UTF-8 mark at the start of
// the text (byte_order_mark.h) is no part of the first line.
class IniLines {
public:
    explicit IniLines(std::string_view text) : text_(text) {}

    class Iterator {
    public:
        const IniLine& operator*() const { return line_; }
        Iterator& operator++();
        bool operator==(std::default_sentinel_t) const { return atEnd_; }

    private:
        friend class IniLines;
        explicit Iterator(std::string_view text);
        void ReadLineAt(std::size_t begin);

        std::string_view text_;
        IniLine line_{};
        bool atEnd_;
    };

    Iterator begin() const { return Iterator(text_); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::string_view text_;
};

}  // namespace veltra
