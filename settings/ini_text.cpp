#include "ini_text.h"

#include <algorithm>
#include <optional>

#include "ini_line.h"

namespace veltra {
namespace {

constexpr std::size_t kLongestValue = 255;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

bool IsHeader(const IniLine& line) {
    return line.kind == IniLine::Kind::Section || line.kind == IniLine::Kind::UnclosedSection;
}

bool IsHeaderOf(const IniLine& line, std::string_view section) {
    return line.kind == IniLine::Kind::Section && SameName(line.name, section);
}

bool IsKey(const IniLine& line, std::string_view key) {
    return line.kind == IniLine::Kind::Key && SameName(line.name, key);
}

// The line end of the text's first ended line, so that new lines match it.
std::string_view LineEndOf(std::string_view text, const std::vector<IniLine>& lines) {
    for (const IniLine& line : lines) {
        if (line.end > line.contentEnd)
            return text.substr(line.contentEnd, line.end - line.contentEnd);
    }
    return "\n";
}

}  // namespace

std::string FindIniValue(std::string_view text, std::string_view section, std::string_view key) {
    bool inSection = false;
    for (const IniLine& line : SplitIniLines(text)) {
        if (IsHeader(line)) {
            inSection = IsHeaderOf(line, section);
        } else if (inSection && IsKey(line, key)) {
            const std::size_t length = std::min(line.valueEnd - line.valueBegin, kLongestValue);
            return std::string(text.substr(line.valueBegin, length));
        }
    }
    return {};
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value) {
    const std::vector<IniLine> lines = SplitIniLines(text);
    bool inSection = false;
    bool inFirstSection = false;
    std::optional<IniLine> placeForNewKey;
    for (const IniLine& line : lines) {
        if (IsHeader(line)) {
            inSection = IsHeaderOf(line, section);
            inFirstSection = inSection && !placeForNewKey;
            if (inFirstSection) placeForNewKey = line;
        } else if (inSection && IsKey(line, key)) {
            std::string changed(text.substr(0, line.valueBegin));
            changed.append(value).append(text.substr(line.valueEnd));
            return changed;
        } else if (inFirstSection && line.kind != IniLine::Kind::Blank &&
                   line.kind != IniLine::Kind::Comment) {
            placeForNewKey = line;
        }
    }

    const std::string_view lineEnd = LineEndOf(text, lines);
    const std::size_t at = placeForNewKey ? placeForNewKey->end : text.size();
    std::string changed(text.substr(0, at));
    // The line before the new ones may be the last, without a line end of its
    // own. A CR at its end is a byte of that line, and a LF alone after it would
    // make the pair a line end and take the CR away, so it gets a CR LF instead.
    if (!changed.empty() && changed.back() != '\n')
        changed.append(changed.back() == '\r' ? "\r\n" : lineEnd);
    if (!placeForNewKey) changed.append("[").append(section).append("]").append(lineEnd);
    changed.append(key).append("=").append(value).append(lineEnd);
    changed.append(text.substr(at));
    return changed;
}

}  // namespace veltra
