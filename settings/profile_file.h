#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "file_replace_steps.h"

namespace veltra {

// A key to read as an integer, and what it reads as when it is missing or no number.
struct IntegerKey {
    std::string_view name;
    int32_t defaultValue;
};

struct IniSetting;  // ini_text.h

// A key to write and the integer to store under it.
struct IntegerSetting {
    std::string_view name;
    int32_t value;
};

// A settings file made with a bare file name, found in the user's
// configuration directory. It holds only the name: every read and write opens
// and closes the file again, so no file stays open between calls. A UTF-8 mark
// at its start is read as nothing and kept; a UTF-16 text is no text it can
// read (a line on standard error says so): it reads as missing and is never
// written.
class ProfileFile {
public:
    explicit ProfileFile(std::string fileName);
    // Writes through `steps`, which must outlive the object (a test's failing steps).
    ProfileFile(std::string fileName, FileReplaceSteps& steps);

    // The values of `keys`, in their order, from one read of the file and one
    // pass over its text: each by the settings number syntax, or its default
    // when the file, section or key is missing or the value is no number.
    // Never fails.
    std::vector<int32_t> ReadIntegers(std::string_view section,
                                      std::span<const IntegerKey> keys) const;

    // Stores each value's decimal text under its key, creating the directory,
    // the file, the section or the key where missing and keeping every other
    // byte of the file, from one read of the file and in one replacement of
    // it: the file holds all the old values or all the new ones at every
    // moment, a kill included. Throws ProfileWriteError when that fails; the
    // file is then as it was. Written in place (a directory that takes no new
    // file), every byte outside the changed lines stays as it was at every
    // moment, and a write that cannot keep them so is refused.
    void WriteIntegers(std::string_view section, std::span<const IntegerSetting> settings) const;

private:
    std::filesystem::path Path() const;
    std::optional<std::string> ReadText(const std::filesystem::path& path, std::size_t room) const;
    bool WriteStrings(std::string_view section, std::span<const IniSetting> settings) const;

    std::string fileName_;
    FileReplaceSteps* steps_;
};

}  // namespace veltra
