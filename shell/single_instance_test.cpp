/*
 * Checks the one-instance lock against real files: who is refused, what happens when the lock file
 * cannot be opened, and where the file is placed. Each test gets a fresh directory from the
 * fixture, so its locks never meet those of a running program. Several holders live side by side
 * in one process, and their scopes decide when a lock is released.
 */
#include "single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "scoped_environment.h"

namespace veltra {
namespace {

namespace fs = std::filesystem;

// A private directory for lock files, removed with the test.
class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "veltra-lock-XXXXXX").string();
        // mkdtemp replaces the X's in the string's own buffer, so the path is known only after the
        // call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string File(const char* name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(SingleInstanceTest, ASecondInstanceIsRefusedUntilTheFirstEnds) {
    const std::string lock = File("veltra.lock");
    {
        SingleInstance first(lock);
        EXPECT_FALSE(first.AnotherInstanceRuns());
        // flock ties a lock to one opening of the file, so a second opening conflicts even within
        // the same process.
        SingleInstance second(lock);
        EXPECT_TRUE(second.AnotherInstanceRuns());
        EXPECT_EQ(fs::status(lock).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    SingleInstance afterwards(lock);
    EXPECT_FALSE(afterwards.AnotherInstanceRuns()) << "the lock goes with its holder";
}

TEST_F(SingleInstanceTest, ALinkOrAFileThatCannotBeOpenedGuardsNothing) {
    const std::string target = File("target"), link = File("veltra.lock");
    std::ofstream(target) << "keep";
    fs::create_symlink(target, link);
    SingleInstance first(link);
    // The first object is still alive here: had both followed the link, they would compete for the
    // target and this one would be refused.
    SingleInstance second(link);
    EXPECT_FALSE(second.AnotherInstanceRuns()) << "a planted link is not followed";
    EXPECT_FALSE(SingleInstance(File("missing/veltra.lock")).AnotherInstanceRuns());
}

TEST_F(SingleInstanceTest, TheLockLivesInTheRuntimeDirectoryOrElseInTheTemporaryOne) {
    const std::string byUid = "veltra-" + std::to_string(getuid()) + ".lock";
    ScopedEnvironment temporary("TMPDIR", dir_.c_str());
    {
        // The "run" directory is never created, since LockFilePath only builds the name.
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", (dir_ / "run").c_str());
        EXPECT_EQ(SingleInstance::LockFilePath(), File("run/veltra.lock"));
    }
    for (const std::optional<std::string>& unusable :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("relative/run")}) {
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", unusable);
        EXPECT_EQ(SingleInstance::LockFilePath(), File(byUid.c_str()));
    }
}

}  // namespace
}  // namespace veltra
