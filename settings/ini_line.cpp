#include "ini_line.h"

#include <tuple>
#include <utility>

namespace veltra {
namespace {

constexpr std::string_view kBlanks = " \t";

// The offsets of `text[begin, end)` without the blanks and tabs at either end.
std::pair<std::size_t, std::size_t> Trimmed(std::string_view text, std::size_t begin,
                                            std::size_t end) {
    while (begin < end && kBlanks.find(text[begin]) != std::string_view::npos) ++begin;
    while (end > begin && kBlanks.find(text[end - 1]) != std::string_view::npos) --end;
    return {begin, end};
}

void Classify(std::string_view text, IniLine& line) {
    const auto [first, last] = Trimmed(text, line.begin, line.contentEnd);
    const std::string_view visible = text.substr(first, last - first);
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

std::vector<IniLine> SplitIniLines(std::string_view text) {
    std::vector<IniLine> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        IniLine line{};
        line.begin = begin;
        const std::size_t newline = text.find('\n', begin);
        if (newline == std::string_view::npos) {
            line.contentEnd = line.end = text.size();
        } else {
            line.contentEnd = newline > begin && text[newline - 1] == '\r' ? newline - 1 : newline;
            line.end = newline + 1;
        }
        Classify(text, line);
        lines.push_back(line);
        begin = line.end;
    }
    return lines;
}

}  // namespace veltra
