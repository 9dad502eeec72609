/*
 * Creates a folder when the fixture is constructed and deletes it in the destructor; in between,
 * the helpers write, read and list files by their names in it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "win32.h"

namespace veltra {

// A test's own folder in the user's temporary folder, removed with all it
// holds when the test ends, read-only files included.
class ScratchFolder : public ::testing::Test {
protected:
    ScratchFolder() {
        // The process id keeps test programs running at once apart, the counter the fixtures of
        // one process: the first in process 1234 gets veltra-test-1234-1, the next
        // veltra-test-1234-2.
        folder_ = std::filesystem::temp_directory_path() /
                  ("veltra-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                   std::to_string(++made_));
        std::filesystem::create_directory(folder_);
    }
    ~ScratchFolder() override {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
            // Windows refuses to delete a file marked read-only, so the mark is cleared before
            // remove_all.
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        std::filesystem::remove_all(folder_, error);
    }

    std::filesystem::path PathOf(std::string_view name) const { return folder_ / name; }

    void WriteText(std::string_view name, std::string_view text) const {
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }

    std::string TextOf(std::string_view name) const {
        std::ifstream file(PathOf(name), std::ios::binary);
        // A file that cannot be opened gives an empty string, just as an empty file does.
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    std::filesystem::path folder_;

private:
    static inline int made_ = 0;
};

}  // namespace veltra
