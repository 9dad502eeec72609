/*
 * Checks which directory the configuration is looked for in, and how a missing directory path is
 * made. The lookup tests set the environment, then compare the path returned; the others make
 * directories below the fixture's home_ and look at the result on disk.
 */
#include "config_directory.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "scoped_environment.h"
#include "temp_config_home.h"

namespace veltra {
namespace {

TEST(ConfigDirectory, IsXdgConfigHomeOrDotConfigInHome) {
    struct Case {
        const char* name;
        std::optional<std::string> configHome, home;
        std::filesystem::path expected;
    };
    // An empty or relative XDG_CONFIG_HOME counts as unset: "conf" gives /home/u/.config, not a
    // path below the working directory.
    const Case cases[] = {
        {"XDG_CONFIG_HOME set", "/tmp/conf", "/home/u", "/tmp/conf"},
        {"XDG_CONFIG_HOME unset", std::nullopt, "/home/u", "/home/u/.config"},
        {"XDG_CONFIG_HOME empty", "", "/home/u", "/home/u/.config"},
        {"XDG_CONFIG_HOME relative", "conf", "/home/u", "/home/u/.config"},
    };
    for (const auto& c : cases) {
        // Named, since an unnamed temporary would be destroyed before ConfigDirectory() runs.
        const ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
        const ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(ConfigDirectory(), c.expected) << c.name;
    }
}

TEST(ConfigDirectory, WithoutHomeFallsBackToTheAccountsHome) {
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", std::nullopt);
    const ScopedEnvironment home("HOME", std::nullopt);
    const passwd* account = getpwuid(getuid());
    // Without an absolute home in the account's entry there is no path to expect.
    if (account == nullptr || account->pw_dir == nullptr || account->pw_dir[0] != '/')
        GTEST_SKIP() << "this account has no home in the user database";
    EXPECT_EQ(ConfigDirectory(), std::filesystem::path(account->pw_dir) / ".config");
}

using MakeDirectoriesTest = TempConfigHome;

TEST_F(MakeDirectoriesTest, CreatesEveryMissingDirectoryPrivateToTheUser) {
    const auto deep = home_ / "a" / "b" / "c";
    ASSERT_TRUE(MakeDirectories(deep));
    struct stat status;
    ASSERT_EQ(stat((home_ / "a").c_str(), &status), 0);
    // Looks at a parent made on the way: 0700 & 077 is 0, while 0755 would leave 055.
    EXPECT_EQ(status.st_mode & 077, 0u) << "no access for group or others";
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    EXPECT_TRUE(MakeDirectories(deep)) << "a directory that is there already";
}

TEST_F(MakeDirectoriesTest, FailsWhenAFileStandsInTheWay) {
    WriteText("a", "not a directory");
    // The file is first the last part of the path, then a parent.
    EXPECT_FALSE(MakeDirectories(home_ / "a"));
    EXPECT_FALSE(MakeDirectories(home_ / "a" / "b"));
}

}  // namespace
}  // namespace veltra
