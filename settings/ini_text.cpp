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

// The line end of the text's first line, so that new lines match it; only the
// first line can be the first ended one, since every line but the last ends.
std::string_view LineEndOf(std::string_view text) {
    const IniLines lines(text);
    const auto first = lines.begin();
    if (first == lines.end() || (*first).end == (*first).contentEnd) return "\n";
    return text.substr((*first).contentEnd, (*first).end - (*first).contentEnd);
}

}  // namespace

std::vector<std::string> FindIniValues(std::string_view text, std::string_view section,
                                       std::span<const std::string_view> keys) {
    std::vector<std::string> values(keys.size());
    std::vector<bool> found(keys.size(), false);
    std::size_t unfound = keys.size();
    bool inSection = false;
    for (const IniLine& line : IniLines(text)) {
        if (unfound == 0) break;
        if (IsHeader(line)) {
            inSection = IsHeaderOf(line, section);
        } else if (inSection && line.kind == IniLine::Kind::Key) {
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (found[i] || !IsKey(line, keys[i])) continue;
                const std::size_t length = std::min(line.valueEnd - line.valueBegin, kLongestValue);
                values[i] = text.substr(line.valueBegin, length);
                found[i] = true;
                --unfound;
            }
        }
    }
    return values;
}

std::string FindIniValue(std::string_view text, std::string_view section, std::string_view key) {
    return FindIniValues(text, section, std::span(&key, 1)).front();
}

void SetIniValue(std::string& text, std::string_view section, std::string_view key,
                 std::string_view value) {
    bool inSection = false;
    bool inFirstSection = false;
    std::optional<std::size_t> placeForNewKey;  // where the first section's last line ends
    for (const IniLine& line : IniLines(text)) {
        if (IsHeader(line)) {
            inSection = IsHeaderOf(line, section);
            inFirstSection = inSection && !placeForNewKey;
            if (inFirstSection) placeForNewKey = line.end;
        } else if (inSection && IsKey(line, key)) {
            text.replace(line.valueBegin, line.valueEnd - line.valueBegin, value);
            return;
        } else if (inFirstSection && line.kind != IniLine::Kind::Blank &&
                   line.kind != IniLine::Kind::Comment) {
            placeForNewKey = line.end;
        }
    }

    const std::string_view lineEnd = LineEndOf(text);
    const std::size_t at = placeForNewKey.value_or(text.size());
    std::string newLines;
    // The line before the new ones may be the last, without a line end of its
    // own. A CR at its end is a byte of that line, and a LF alone after it would
    // make the pair a line end and take the CR away, so it gets a CR LF instead.
    if (at > 0 && text[at - 1] != '\n') newLines.append(text[at - 1] == '\r' ? "\r\n" : lineEnd);
    if (!placeForNewKey) newLines.append("[").append(section).append("]").append(lineEnd);
    newLines.append(key).append("=").append(value).append(lineEnd);
    text.insert(at, newLines);
}

std::size_t MostBytesSetIniValueAdds(std::string_view section, std::string_view key,
                                     std::string_view value) {
    // Three line ends of two bytes at most: one for a last line without its
    // own, one after a new header, one after the key; "[", "]" and "=".
    return section.size() + key.size() + value.size() + 3 * 2 + 3;
}

}  // namespace veltra
