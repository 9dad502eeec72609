#include "profile_file.h"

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

int32_t ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                                 int32_t defaultValue) const {
    const auto path = Path();
    if (path.empty()) return defaultValue;
    // A file that is there but cannot be read reads like a missing one.
    const std::string text = ReadFileText(path).value_or(std::string());
    return ParseProfileNumber(FindIniValue(text, section, key)).value_or(defaultValue);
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
    const auto text = ReadFileText(path);
    if (!text) return false;
    return ReplaceFileAtomically(path, WithIniValue(*text, section, key, value), *steps_);
}

}  // namespace veltra
