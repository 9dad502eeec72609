#include "saver_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "temp_config_home.h"

namespace veltra {
namespace {

using SaverSettingsTest = TempConfigHome;

SaverSettings ReadFromTheSettingsFile() { return ReadSaverSettings(ProfileFile(kSettingsFileName)); }

TEST_F(SaverSettingsTest, WithoutAFileReadsTheDefaults) {
    EXPECT_EQ(ReadFromTheSettingsFile(), (SaverSettings{4, 4, 3, 1, 10, 500}));
}

TEST_F(SaverSettingsTest, KeepsTheLowSixteenBitsOfEachValue) {
    WriteText(kSettingsFileName,
              "[VELTRA]\ndx=100\ndy=70000\ndt1=65535\ndt2=-2147483648\nSpeed=$10\nInterval=0x1F\n");
    EXPECT_EQ(ReadFromTheSettingsFile(), (SaverSettings{100, 4464, -1, 0, 16, 31}));
}

TEST_F(SaverSettingsTest, AValueThatIsNoNumberReadsAsItsDefault) {
    WriteText(kSettingsFileName, "[VELTRA]\ndx=12abc\ndy=7\ndt1=$100000000\nSpeed=\n");
    EXPECT_EQ(ReadFromTheSettingsFile(), (SaverSettings{4, 7, 3, 1, 10, 500}));
}

TEST_F(SaverSettingsTest, ASettingsFileThatIsNoFileReadsAsTheDefaults) {
    std::filesystem::create_directory(PathOf(kSettingsFileName));
    EXPECT_EQ(ReadFromTheSettingsFile(), kDefaultSaverSettings) << "a directory";
    std::filesystem::remove(PathOf(kSettingsFileName));

    // Reading a pipe would wait for a writer that never comes.
    ASSERT_EQ(mkfifo(PathOf(kSettingsFileName).c_str(), 0600), 0);
    EXPECT_EQ(ReadFromTheSettingsFile(), kDefaultSaverSettings) << "a pipe";
}

TEST_F(SaverSettingsTest, ReadsThroughALinkToTheFile) {
    WriteText("dotfiles.ini", "[VELTRA]\ndx=9\n");
    std::filesystem::create_symlink("dotfiles.ini", PathOf(kSettingsFileName));
    EXPECT_EQ(ReadFromTheSettingsFile().dx, 9);
}

}  // namespace
}  // namespace veltra
