#include "ini_text.h"

#include <algorithm>
#include <optional>

#include "byte_order_mark.h"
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
// `unended` for a text without a line end.
std::string_view LineEndOf(std::string_view text, std::string_view unended) {
    const IniLines lines(text);
    const auto first = lines.begin();
    if (first == lines.end() || (*first).end == (*first).contentEnd) return unended;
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


std::vector<IniEdit> IniEditsSetting(std::string_view text, std::string_view section,
                                     std::span<const IniSetting> settings,
                                     std::string_view unendedLineEnd) {
    std::vector<IniEdit> edits;
    std::vector<bool> found(settings.size(), false);
    bool inSection = false;
    bool inFirstSection = false;
    std::optional<std::size_t> placeForNewKeys;  // where the first section's last line ends
    for (const IniLine& line : IniLines(text)) {
        if (IsHeader(line)) {
            inSection = IsHeaderOf(line, section);
            inFirstSection = inSection && !placeForNewKeys;
            if (inFirstSection) placeForNewKeys = line.end;
            continue;
        }
        if (inSection && line.kind == IniLine::Kind::Key) {
            for (std::size_t i = 0; i < settings.size(); ++i) {
                if (found[i] || !IsKey(line, settings[i].key)) continue;
                found[i] = true;
                edits.push_back({line.valueBegin, line.valueEnd - line.valueBegin,
                                 line.contentEnd - line.valueEnd, std::string(settings[i].value)});
                break;
            }
        }
        if (inFirstSection && line.kind != IniLine::Kind::Blank &&
            line.kind != IniLine::Kind::Comment) {
            placeForNewKeys = line.end;
        }
    }
    if (std::ranges::all_of(found, [](bool f) { return f; })) return edits;

    const std::string_view lineEnd = LineEndOf(text, unendedLineEnd);
    const std::size_t at = placeForNewKeys.value_or(text.size());
    std::string newLines;
    // The line before the new ones may be the last, without a line end of its
    // own. A CR at its end is a byte of that line, and a LF alone after it would
    // make the pair a line end and take the CR away, so it gets a CR LF instead.
    if (at > Utf8MarkLength(text) && text[at - 1] != '\n')
        newLines.append(text[at - 1] == '\r' ? "\r\n" : lineEnd);
    if (!placeForNewKeys) newLines.append("[").append(section).append("]").append(lineEnd);
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (found[i]) continue;
        newLines.append(settings[i].key).append("=").append(settings[i].value).append(lineEnd);
    }
    // After any changed value before it: a new key goes after a line's end.
    const auto after = std::ranges::upper_bound(edits, at, {}, &IniEdit::offset);
    edits.insert(after, IniEdit{at, 0, 0, std::move(newLines)});
    return edits;
}

void ApplyIniEdits(std::string& text, std::span<const IniEdit> edits) {
    std::size_t grows = 0;
    for (const IniEdit& edit : edits) grows += edit.bytes.size();
    if (text.capacity() < text.size() + grows) text.reserve(text.size() + grows);
    // From the last to the first, so that every offset still counts in the old text.
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit)
        text.replace(edit->offset, edit->oldLength, edit->bytes);
}

std::optional<std::vector<IniEdit>> SameLengthIniEdits(std::span<const IniEdit> edits,
                                                       std::size_t textSize) {
    std::vector<IniEdit> same;
    // How far the text has grown by edits at its end: new lines after a last
    // value that has grown go after its new end.
    std::size_t grown = 0;
    for (const IniEdit& edit : edits) {
        const std::size_t width = edit.oldLength + edit.blanksAfter;
        if (edit.bytes.size() <= width) {
            std::string padded = edit.bytes;
            padded.resize(width, ' ');
            same.push_back({edit.offset, width, 0, std::move(padded)});
        } else if (edit.offset + width == textSize) {
            same.push_back({edit.offset + grown, width, 0, edit.bytes});
            grown += edit.bytes.size() - width;
        } else {
            return std::nullopt;
        }
    }
    return same;
}

std::size_t MostBytesIniSettingsAdd(std::string_view section,
                                    std::span<const IniSetting> settings) {
    // Line ends of two bytes at most: one for a last line without its own, one
    // after a new header and one after each key; "[", "]", and each "=".
    std::size_t most = section.size() + 2 * 2 + 2;
    for (const IniSetting& setting : settings) most += setting.key.size() + setting.value.size() + 1 + 2;
    return most;
}

}  // namespace veltra
