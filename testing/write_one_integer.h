#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "profile_file.h"

namespace veltra {

// Stores one key, by the rules of ProfileFile::WriteIntegers, as a test writes
// a file to see what the program makes of it; the program writes all its keys
// at once.
inline void WriteInteger(const ProfileFile& file, std::string_view section, std::string_view key,
                         int32_t value) {
    const IntegerSetting setting{key, value};
    file.WriteIntegers(section, std::span(&setting, 1));
}

}  // namespace veltra
