#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace veltra {

// A settings file made with a bare file name, found in the user's
// configuration directory. It holds only the name: every read opens, reads and
// closes the file again, so no file stays open between calls.
class ProfileFile {
public:
    explicit ProfileFile(std::string fileName);

    // The key's value by the settings number syntax, or `defaultValue` when the
    // file, section or key is missing or the value is no number. Never fails.
    int32_t ReadInteger(std::string_view section, std::string_view key,
                        int32_t defaultValue) const;

private:
    std::filesystem::path Path() const;

    std::string fileName_;
};

}  // namespace veltra
