#include "profile_file.h"

#include "config_directory.h"
#include "file_text.h"
#include "ini_text.h"
#include "profile_number.h"

namespace veltra {

ProfileFile::ProfileFile(std::string fileName) : fileName_(std::move(fileName)) {}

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

}  // namespace veltra
