#pragma once

#include <cerrno>
#include <filesystem>
#include <memory>

#include "linux_file_replace_steps.h"

namespace veltra {

// The system's steps as they are on a file system without unnamed files, as
// some network ones: the unnamed file is refused as such a file system
// refuses it, and the temporary file has its name from the start.
inline FileReplaceSteps& StepsWithoutUnnamedFiles() {
    static const std::unique_ptr<FileReplaceSteps> steps =
        LinuxFileReplaceStepsWith([](const std::filesystem::path&) {
            errno = EOPNOTSUPP;
            return -1;
        });
    return *steps;
}

}  // namespace veltra
