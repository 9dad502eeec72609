#include "ini_line.h"

#include <tuple>
#include <utility>

#include "byte_order_mark.h"

namespace veltra {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The offsets of `text[begin, end)` without the blanks and tabs at either end.
std::pair<std::size_t, std::size_t> Trimmed(std::string_view text, std::size_t begin,
                                            std::size_t end) {
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return {begin, end};
}

void Classify(std::string_view text, IniLine& line) {
    const auto [first, last] = Trimmed(text, line.begin, line.contentEnd);
    const std::string_view visible = text.substr(first, last - first);
    // The line is the iterator's, filled in again for every line.
    line.name = {};
    line.valueBegin = line.valueEnd = 0;
    if (visible.empty()) {
        line.kind = IniLine::Kind::Blank;
    } else if (visible.front() == ';') {
        line.kind = IniLine::Kind::Comment;
    } else if (visible.front() == '[') {
        const std::size_t close = visible.find(']');
        if (close == std::string_view::npos) {
            line.kind = IniLine::Kind::UnclosedSection;
        } else {
            line.kind = IniLine::Kind::Section;
            const auto [nameBegin, nameEnd] = Trimmed(text, first + 1, first + close);
            line.name = text.substr(nameBegin, nameEnd - nameBegin);
        }
    } else if (const std::size_t equals = visible.find('=');
               equals != std::string_view::npos && equals > 0) {
        line.kind = IniLine::Kind::Key;
        const auto [nameBegin, nameEnd] = Trimmed(text, first, first + equals);
        line.name = text.substr(nameBegin, nameEnd - nameBegin);
        std::tie(line.valueBegin, line.valueEnd) = Trimmed(text, first + equals + 1, last);
    } else {
        line.kind = IniLine::Kind::Other;
    }
}

}  // namespace

IniLines::Iterator::Iterator(std::string_view text)
    : text_(text), atEnd_(text.size() == Utf8MarkLength(text)) {
    if (!atEnd_) ReadLineAt(Utf8MarkLength(text));
}

IniLines::Iterator& IniLines::Iterator::operator++() {
    atEnd_ = line_.end >= text_.size();
    if (!atEnd_) ReadLineAt(line_.end);
    return *this;
}

// Fills in the iterator's own line rather than copying one made elsewhere: in
// a text of short lines the copy would cost about as much as finding the line.
void IniLines::Iterator::ReadLineAt(std::size_t begin) {
    line_.begin = begin;
    const std::size_t newline = text_.find('\n', begin);
    if (newline == std::string_view::npos) {
        line_.contentEnd = line_.end = text_.size();
    } else {
        line_.contentEnd = newline > begin && text_[newline - 1] == '\r' ? newline - 1 : newline;
        line_.end = newline + 1;
    }
    Classify(text_, line_);
}

}  // namespace veltra
