#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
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
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }

    std::filesystem::path PathOf(const std::string& name) const { return home_ / name; }

    void WriteText(const std::string& name, const std::string& text) const {
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }

    std::string TextOf(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names in a directory, to see that no temporary file is left behind.
    static std::set<std::string> NamesIn(const std::filesystem::path& directory) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            names.insert(entry.path().filename().string());
        return names;
    }

    static mode_t PermissionsOf(const std::filesystem::path& file) {
        struct stat status;
        EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
        return status.st_mode & 07777;
    }

    std::filesystem::path home_;

private:
    std::optional<std::string> oldConfigHome_;
};

}  // namespace veltra
