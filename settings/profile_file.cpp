#include "profile_file.h"

#include <cstdio>
#include <new>

#include "atomic_file_replace.h"
#include "byte_order_mark.h"
#include "config_directory.h"
#include "file_text.h"
#include "ini_text.h"
#include "profile_number.h"
#include "profile_write_error.h"

namespace veltra {

ProfileFile::ProfileFile(std::string fileName)
    : ProfileFile(std::move(fileName), SystemFileReplaceSteps()) {}

ProfileFile::ProfileFile(std::string fileName, FileReplaceSteps& steps)
    : fileName_(std::move(fileName)), steps_(&steps) {}

std::filesystem::path ProfileFile::Path() const {
    const auto directory = ConfigDirectory();
    if (directory.empty()) return {};
    return directory / fileName_;
}

// A file too big for the memory left, or in UTF-16, is one that cannot be
// read: the reader takes it for missing and the writer leaves it alone, and
// a line says why.
std::optional<std::string> ProfileFile::ReadText(const std::filesystem::path& path,
                                                 std::size_t room) const {
    try {
        auto text = ReadFileText(path, room);
        if (text && IsUtf16Text(*text)) {
            std::fprintf(stderr,
                         "veltra: %s is UTF-16 text, which is not read; the defaults hold and "
                         "it is not written\n",
                         fileName_.c_str());
            return std::nullopt;
        }
        return text;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr,
                     "veltra: not enough memory to read %s whole; it reads as missing and is "
                     "not written\n",
                     fileName_.c_str());
        return std::nullopt;
    }
}

std::vector<int32_t> ProfileFile::ReadIntegers(std::string_view section,
                                               std::span<const IntegerKey> keys) const {
    std::vector<std::string_view> names;
    for (const IntegerKey& key : keys) names.push_back(key.name);
    const auto path = Path();
    // A file that is there but cannot be read reads like a missing one.
    const std::string text =
        path.empty() ? std::string() : ReadText(path, 0).value_or(std::string());
    const std::vector<std::string> found = FindIniValues(text, section, names);

    std::vector<int32_t> values;
    for (std::size_t i = 0; i < keys.size(); ++i)
        values.push_back(ParseProfileNumber(found[i]).value_or(keys[i].defaultValue));
    return values;
}

void ProfileFile::WriteIntegers(std::string_view section,
                                std::span<const IntegerSetting> settings) const {
    std::vector<std::string> texts;
    for (const IntegerSetting& setting : settings) texts.push_back(std::to_string(setting.value));
    std::vector<IniSetting> strings;
    for (std::size_t i = 0; i < settings.size(); ++i) strings.push_back({settings[i].name, texts[i]});
    if (!WriteStrings(section, strings)) throw ProfileWriteError(fileName_);
}

bool ProfileFile::WriteStrings(std::string_view section,
                               std::span<const IniSetting> settings) const {
    const auto path = Path();
    if (path.empty() || !MakeDirectories(path.parent_path())) return false;
    // What cannot be read cannot be kept, so it is not written over either.
    auto text = ReadText(path, MostBytesIniSettingsAdd(section, settings));
    if (!text) return false;
    const std::vector<IniEdit> edits = IniEditsSetting(*text, section, settings, kSystemLineEnd);
    // Worked out before the text changes, for the old file's offsets.
    const auto inPlaceEdits = SameLengthIniEdits(edits, text->size());
    std::vector<FilePiece> inPlace;
    if (inPlaceEdits) {
        for (const IniEdit& edit : *inPlaceEdits) inPlace.push_back({edit.offset, edit.bytes});
    }
    ApplyIniEdits(*text, edits);
    return ReplaceFileAtomically(path, *text, *steps_,
                                 inPlaceEdits ? std::optional(std::span<const FilePiece>(inPlace))
                                              : std::nullopt);
}

}  // namespace veltra
