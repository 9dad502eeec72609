/*
 * This fixture points XDG_CONFIG_HOME at a new directory before each test and puts the old value
 * back afterwards. The helpers resolve names against that directory and move text in and out in
 * binary mode, so line ends and NUL bytes compare exactly.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace veltra {

// A test whose configuration directory is a fresh temporary one, so that
// settings files written in it touch nothing of the user's and vanish after.
class TempConfigHome : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfigHome_ = old;
        const auto pattern = std::filesystem::temp_directory_path() / "veltra-settings.XXXXXX";
        std::string name = pattern.string();
        // mkdtemp overwrites the X's in place, so it needs the writable string.
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        home_ = name;
        setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
    }

    void TearDown() override {
        if (oldConfigHome_) {
            setenv("XDG_CONFIG_HOME", oldConfigHome_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }

    std::filesystem::path PathOf(const std::string& name) const { return home_ / name; }

    void WriteText(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so the text is flushed and closed when the statement ends.
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }

    std::string TextOf(const std::string& name) const {
        // A missing file gives empty text.
        std::ifstream in(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path home_;

private:
    // Empty when the variable was unset, which differs from set to "".
    std::optional<std::string> oldConfigHome_;
};

}  // namespace veltra
