/*
 * Runs ReplaceFileAtomically on real files under home_ and then looks at what is left on the disk:
 * text, permission bits, links and directory entries. One test passes steps that fail at a chosen
 * point; the others use the system's own steps.
 */
#include "atomic_file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "failing_replace_steps.h"
#include "temp_config_home.h"

namespace veltra {
namespace {

namespace fs = std::filesystem;

class AtomicFileReplaceTest : public TempConfigHome {
protected:
    // The names in a directory, to see that no temporary file is left behind.
    static std::set<std::string> NamesIn(const fs::path& directory) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    static mode_t PermissionsOf(const fs::path& file) {
        struct stat status;
        EXPECT_EQ(stat(file.c_str(), &status), 0);
        // Drops the file type, which st_mode carries in the same number.
        return status.st_mode & 07777;
    }
};

TEST_F(AtomicFileReplaceTest, AFailingStepKeepsTheOldFileAndLeavesNoTemporaryFile) {
    using Step = FailingReplaceSteps::Step;
    // With CreateTemporary the old text survives only if the failure is not DirectoryRefuses,
    // since that result leads to a write in place.
    for (const Step step : {Step::CreateTemporary, Step::Write, Step::Flush, Step::Rename}) {
        // Written anew each round, so that every failing step meets the same old file.
        WriteText("VELTRA.INI", "[VELTRA]\ndx=1\n");
        FailingReplaceSteps steps(step);
        EXPECT_FALSE(ReplaceFileAtomically(PathOf("VELTRA.INI"), "[VELTRA]\ndx=2\n", steps))
            << "step " << static_cast<int>(step);
        EXPECT_EQ(TextOf("VELTRA.INI"), "[VELTRA]\ndx=1\n") << "step " << static_cast<int>(step);
        EXPECT_EQ(NamesIn(home_), std::set<std::string>{"VELTRA.INI"})
            << "step " << static_cast<int>(step);
    }
}

TEST_F(AtomicFileReplaceTest, KeepsThePermissionBitsOfTheFileItReplaces) {
    WriteText("VELTRA.INI", "old");
    // Differs from the 0600 that a new file starts from, so bits that were not carried over would
    // show.
    fs::permissions(PathOf("VELTRA.INI"), static_cast<fs::perms>(0640));
    ASSERT_TRUE(ReplaceFileAtomically(PathOf("VELTRA.INI"), "new", SystemFileReplaceSteps()));
    EXPECT_EQ(TextOf("VELTRA.INI"), "new");
    EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), 0640u);
    EXPECT_EQ(NamesIn(home_), std::set<std::string>{"VELTRA.INI"});
}

TEST_F(AtomicFileReplaceTest, GivesANewFileReadAndWriteForTheUserAlone) {
    // The mask can be read only by setting it, so it is put back at once. A mask of 0277 would
    // make the expected mode 0600 & ~0277 = 0400.
    const mode_t mask = umask(0);
    umask(mask);
    ASSERT_TRUE(ReplaceFileAtomically(PathOf("VELTRA.INI"), "new", SystemFileReplaceSteps()));
    EXPECT_EQ(TextOf("VELTRA.INI"), "new");
    EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), 0600u & ~mask);
}

TEST_F(AtomicFileReplaceTest, ReplacesTheFileThatALinkLeadsToAndKeepsTheLink) {
    struct Case {
        const char* name;
        fs::path linkTarget;  // relative ones start from home_
        bool targetExists;
    };
    fs::create_directory(PathOf("dotfiles"));
    const Case cases[] = {
        {"a relative link", "dotfiles/veltra.ini", true},
        {"an absolute link", PathOf("dotfiles/veltra.ini"), true},
        {"a link to a file not yet there", "dotfiles/new.ini", false},
    };
    for (const auto& c : cases) {
        // The first two cases share this file; without the reset, the second would find "new"
        // there even if nothing was written.
        if (c.targetExists) WriteText("dotfiles/veltra.ini", "old");
        // Takes away the link of the case before, not its target, because create_symlink fails on
        // a name already in use.
        fs::remove(PathOf("VELTRA.INI"));
        fs::create_symlink(c.linkTarget, PathOf("VELTRA.INI"));
        ASSERT_TRUE(ReplaceFileAtomically(PathOf("VELTRA.INI"), "new", SystemFileReplaceSteps()))
            << c.name;
        EXPECT_EQ(fs::read_symlink(PathOf("VELTRA.INI")), c.linkTarget) << c.name;
        EXPECT_EQ(TextOf("VELTRA.INI"), "new") << c.name;
        EXPECT_EQ(NamesIn(home_), (std::set<std::string>{"VELTRA.INI", "dotfiles"})) << c.name;
    }
    // A temporary file is made beside the link's target, so a leftover would be here and not in
    // home_.
    EXPECT_EQ(NamesIn(PathOf("dotfiles")), (std::set<std::string>{"veltra.ini", "new.ini"}));
}

TEST_F(AtomicFileReplaceTest, RefusesAPlaceThatHoldsNoRegularFile) {
    fs::create_directory(PathOf("directory"));
    // Nobody reads from this pipe, so a blocking write-only open would hang instead of being
    // refused.
    ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
    // Leads to itself: FollowLinks gives up after 40 links and returns an empty path, which makes
    // the replacement fail before anything is opened.
    fs::create_symlink("loop", PathOf("loop"));
    for (const char* name : {"directory", "pipe", "loop"}) {
        EXPECT_FALSE(ReplaceFileAtomically(PathOf(name), "new", SystemFileReplaceSteps())) << name;
    }
    EXPECT_TRUE(fs::is_directory(PathOf("directory")));
    EXPECT_TRUE(fs::is_empty(PathOf("directory")));
    EXPECT_EQ(NamesIn(home_), (std::set<std::string>{"directory", "pipe", "loop"}));
}

}  // namespace
}  // namespace veltra
