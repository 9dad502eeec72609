#include "ini_text.h"

#include <algorithm>

#include "ini_line.h"

namespace veltra {
namespace {

constexpr std::size_t kLongestValue = 255;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

}  // namespace

std::string FindIniValue(std::string_view text, std::string_view section, std::string_view key) {
    bool inSection = false;
    for (const IniLine& line : SplitIniLines(text)) {
        if (line.kind == IniLine::Kind::Section || line.kind == IniLine::Kind::UnclosedSection) {
            inSection = line.kind == IniLine::Kind::Section && SameName(line.name, section);
        } else if (inSection && line.kind == IniLine::Kind::Key && SameName(line.name, key)) {
            const std::size_t length = std::min(line.valueEnd - line.valueBegin, kLongestValue);
            return std::string(text.substr(line.valueBegin, length));
        }
    }
    return {};
}

}  // namespace veltra
