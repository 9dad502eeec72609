#pragma once

#include <stdexcept>
#include <string>

namespace veltra {

// Raised when a settings file cannot be written; the message names the file as
// the settings object was made with it, e.g. "VELTRA.INI に書き込めません".
class ProfileWriteError : public std::runtime_error {
public:
    explicit ProfileWriteError(const std::string& fileName)
        : std::runtime_error(fileName + " に書き込めません") {}
};

}  // namespace veltra
