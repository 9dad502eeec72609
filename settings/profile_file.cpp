#include "profile_file.h"

#include <cstdio>
#include <new>

#include "atomic_file_replace.h"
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

// A file too big for the memory left is one that cannot be read: the reader
// takes it for missing and the writer leaves it alone, and this line says why.
std::optional<std::string> ProfileFile::ReadText(const std::filesystem::path& path,
                                                 std::size_t room) const {
    try {
        return ReadFileText(path, room);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr,
                     "veltra: not enough memory to read %s whole; it reads as missing and is "
                     "not written\n",
                     fileName_.c_str());
        return std::nullopt;
    }
}

int32_t ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                                 int32_t defaultValue) const {
    const IntegerKey keys[] = {{key, defaultValue}};
    return ReadIntegers(section, keys).front();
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

void ProfileFile::WriteInteger(std::string_view section, std::string_view key,
                               int32_t value) const {
    if (!WriteString(section, key, std::to_string(value))) throw ProfileWriteError(fileName_);
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) const {
    const auto path = Path();
    if (path.empty() || !MakeDirectories(path.parent_path())) return false;
    // What cannot be read cannot be kept, so it is not written over either.
    auto text = ReadText(path, MostBytesSetIniValueAdds(section, key, value));
    if (!text) return false;
    SetIniValue(*text, section, key, value);
    return ReplaceFileAtomically(path, *text, *steps_);
}

}  // namespace veltra
