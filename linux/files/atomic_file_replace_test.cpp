#include "atomic_file_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "failing_replace_steps.h"
#include "forwarding_replace_steps.h"
#include "open_file.h"
#include "plain_user.h"
#include "steps_without_unnamed_files.h"
#include "temp_config_home.h"

namespace veltra {
namespace {

namespace fs = std::filesystem;

using AtomicFileReplaceTest = TempConfigHome;

TEST_F(AtomicFileReplaceTest, AFailingStepKeepsTheOldFileAndLeavesNoTemporaryFile) {
    using Step = FailingReplaceSteps::Step;
    for (const Step step : {Step::OpenForWriting, Step::CreateTemporary, Step::Write, Step::Flush,
                            Step::MoveIntoPlace}) {
        WriteText("VELTRA.INI", "[VELTRA]\ndx=1\n");
        FailingReplaceSteps steps(step);
        EXPECT_FALSE(ReplaceFileAtomically(PathOf("VELTRA.INI"), "[VELTRA]\ndx=2\n", steps))
            << "step " << static_cast<int>(step);
        EXPECT_EQ(TextOf("VELTRA.INI"), "[VELTRA]\ndx=1\n") << "step " << static_cast<int>(step);
        EXPECT_EQ(NamesIn(home_), std::set<std::string>{"VELTRA.INI"})
            << "step " << static_cast<int>(step);
    }
}

// The write's two ways: through an unnamed temporary file, and through a named
// one on a file system without unnamed files, as some network ones.
struct Way {
    const char* name;
    FileReplaceSteps* steps;
};

std::vector<Way> BothWays() {
    return {{"an unnamed temporary file", &SystemFileReplaceSteps()},
            {"a named temporary file", &StepsWithoutUnnamedFiles()}};
}

TEST_F(AtomicFileReplaceTest, KeepsThePermissionBitsOfTheFileItReplaces) {
    for (const Way& way : BothWays()) {
        WriteText("VELTRA.INI", "old");
        fs::permissions(PathOf("VELTRA.INI"), static_cast<fs::perms>(0640));
        ASSERT_TRUE(ReplaceFileAtomically(PathOf("VELTRA.INI"), "new", *way.steps)) << way.name;
        EXPECT_EQ(TextOf("VELTRA.INI"), "new") << way.name;
        EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), 0640u) << way.name;
        EXPECT_EQ(NamesIn(home_), std::set<std::string>{"VELTRA.INI"}) << way.name;
    }
}

// A temporary name is longer than the file's: where the file's path or name
// just fits the system's limits (PATH_MAX, NAME_MAX), the write still goes
// through, naming the temporary file by its directory.
TEST_F(AtomicFileReplaceTest, AFileWhosePathOrNameJustFitsIsReplaced) {
    std::string deep = home_.string();
    while (deep.size() + 1 + 200 + 1 + std::string("VELTRA.INI").size() < PATH_MAX - 1)
        deep += "/" + std::string(200, 'd');
    deep += "/" + std::string(PATH_MAX - 1 - deep.size() - 2 - 10, 'e');
    fs::create_directories(deep);
    struct Case {
        const char* name;
        fs::path file;
    };
    const Case cases[] = {
        {"a path of PATH_MAX - 1 bytes", fs::path(deep) / "VELTRA.INI"},
        {"a name of NAME_MAX bytes", home_ / std::string(NAME_MAX, 'n')},
        {"a name of NAME_MAX bytes in UTF-8", home_ / (std::string(NAME_MAX - 1 - 2 * 3, 'n') + "\u8272\u671f")},
    };
    for (const Way& way : BothWays()) {
        for (const Case& c : cases) {
            ASSERT_LE(c.file.string().size(), static_cast<std::size_t>(PATH_MAX - 1)) << c.name;
            ASSERT_TRUE(ReplaceFileAtomically(c.file, "old", *way.steps)) << way.name << ", " << c.name;
            ASSERT_TRUE(ReplaceFileAtomically(c.file, "new", *way.steps)) << way.name << ", " << c.name;
            std::ifstream in(c.file);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new") << way.name << ", " << c.name;
            EXPECT_EQ(std::distance(fs::directory_iterator(c.file.parent_path()), fs::directory_iterator()),
                      c.file.parent_path() == home_ ? 2 : 1)
                << way.name << ", " << c.name << ": a temporary file left";
            fs::remove(c.file);
        }
    }
}

TEST_F(AtomicFileReplaceTest, GivesANewFileReadAndWriteForTheUserAlone) {
    const mode_t mask = umask(0);
    umask(mask);
    for (const Way& way : BothWays()) {
        fs::remove(PathOf("VELTRA.INI"));
        ASSERT_TRUE(ReplaceFileAtomically(PathOf("VELTRA.INI"), "new", *way.steps)) << way.name;
        EXPECT_EQ(TextOf("VELTRA.INI"), "new") << way.name;
        EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), 0600u & ~mask) << way.name;
    }
}

// The steps of `system`, but the file's place is taken by a directory while
// the new text is written, which no rename of a file can replace.
class PlaceTakenDuringTheWrite : public ForwardingReplaceSteps {
public:
    PlaceTakenDuringTheWrite(FileReplaceSteps& system, fs::path place)
        : ForwardingReplaceSteps(system), place_(std::move(place)) {}

    StepResult Flush(const OpenedFile& file) override {
        fs::remove(place_);
        fs::create_directory(place_);
        return ForwardingReplaceSteps::Flush(file);
    }

private:
    fs::path place_;
};

// A move that fails once the temporary file has a name, which the unnamed one
// gets only at the move, takes the name away again.
TEST_F(AtomicFileReplaceTest, AFailedMoveIntoPlaceLeavesNoTemporaryFile) {
    for (const Way& way : BothWays()) {
        fs::remove_all(PathOf("VELTRA.INI"));
        WriteText("VELTRA.INI", "old");
        PlaceTakenDuringTheWrite steps(*way.steps, PathOf("VELTRA.INI"));
        EXPECT_FALSE(ReplaceFileAtomically(PathOf("VELTRA.INI"), "new", steps)) << way.name;
        EXPECT_EQ(NamesIn(home_), std::set<std::string>{"VELTRA.INI"}) << way.name;
        EXPECT_TRUE(fs::is_empty(PathOf("VELTRA.INI"))) << way.name;
    }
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
        if (c.targetExists) WriteText("dotfiles/veltra.ini", "old");
        fs::remove(PathOf("VELTRA.INI"));
        fs::create_symlink(c.linkTarget, PathOf("VELTRA.INI"));
        ASSERT_TRUE(ReplaceFileAtomically(PathOf("VELTRA.INI"), "new", SystemFileReplaceSteps()))
            << c.name;
        EXPECT_EQ(fs::read_symlink(PathOf("VELTRA.INI")), c.linkTarget) << c.name;
        EXPECT_EQ(TextOf("VELTRA.INI"), "new") << c.name;
        EXPECT_EQ(NamesIn(home_), (std::set<std::string>{"VELTRA.INI", "dotfiles"})) << c.name;
    }
    EXPECT_EQ(NamesIn(PathOf("dotfiles")), (std::set<std::string>{"veltra.ini", "new.ini"}));
}

TEST_F(AtomicFileReplaceTest, RefusesAPlaceThatHoldsNoRegularFile) {
    fs::create_directory(PathOf("directory"));
    ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
    fs::create_symlink("loop", PathOf("loop"));
    for (const char* name : {"directory", "pipe", "loop"}) {
        EXPECT_FALSE(ReplaceFileAtomically(PathOf(name), "new", SystemFileReplaceSteps())) << name;
    }
    EXPECT_TRUE(fs::is_directory(PathOf("directory")));
    EXPECT_TRUE(fs::is_empty(PathOf("directory")));
    EXPECT_EQ(NamesIn(home_), (std::set<std::string>{"directory", "pipe", "loop"}));
}

// The directory lets a rename replace the file, but the file's own protection
// says no, and that is what counts.
TEST_F(AtomicFileReplaceTest, AFileTheUserMayNotWriteStaysAsItIs) {
    struct Case {
        const char* name;
        mode_t mode;
        bool usersOwn;
    };
    const PlainUser user;
    const Case cases[] = {
        {"read-only for its owner", 0444, true},
        {"no permission at all", 0000, true},
        {"another user's file", 0644, false},
    };
    user.Own(home_);
    for (const Case& c : cases) {
        if (!c.usersOwn && !user.IsAnotherUser()) continue;  // only root can give files away
        WriteText("VELTRA.INI", "[VELTRA]\ndx=1\n");
        fs::permissions(PathOf("VELTRA.INI"), static_cast<fs::perms>(c.mode));
        if (c.usersOwn) user.Own(PathOf("VELTRA.INI"));
        EXPECT_FALSE(user.Run([&] {
            return ReplaceFileAtomically(PathOf("VELTRA.INI"), "new", SystemFileReplaceSteps());
        })) << c.name;
        EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), c.mode) << c.name;
        EXPECT_EQ(NamesIn(home_), std::set<std::string>{"VELTRA.INI"}) << c.name;
        // Readable again, for a test run by that user itself.
        fs::permissions(PathOf("VELTRA.INI"), fs::perms::owner_read);
        EXPECT_EQ(TextOf("VELTRA.INI"), "[VELTRA]\ndx=1\n") << c.name;
        fs::remove(PathOf("VELTRA.INI"));
    }
}

// Nothing new may be made in the directory, so the file is written over where
// it is, piece by piece as the writer says, and never cut; without pieces the
// write is refused and the file stays as it was.
TEST_F(AtomicFileReplaceTest, AWritableFileInADirectoryThatTakesNoNewFileIsWrittenInPlace) {
    struct Case {
        const char* name;
        std::string before;
        std::vector<FilePiece> pieces;
        bool refused;
        std::string after;
    };
    const Case cases[] = {
        {"a value over the old one's width", "[VELTRA]\ndx=1000\ndy=2\n", {{12, "1   "}}, false,
         "[VELTRA]\ndx=1   \ndy=2\n"},
        {"two values and lines at the end", "[VELTRA]\ndx=1\ndy=2\n",
         {{12, "3"}, {17, "4"}, {19, "Speed=20\n"}}, false, "[VELTRA]\ndx=3\ndy=4\nSpeed=20\n"},
        {"no pieces", "[VELTRA]\ndx=1\n", {}, true, "[VELTRA]\ndx=1\n"},
    };
    const PlainUser user;
    user.Own(home_);
    for (const Case& c : cases) {
        fs::permissions(home_, static_cast<fs::perms>(0700));
        WriteText("VELTRA.INI", c.before);
        fs::permissions(PathOf("VELTRA.INI"), static_cast<fs::perms>(0640));
        user.Own(PathOf("VELTRA.INI"));
        fs::permissions(home_, static_cast<fs::perms>(0500));
        EXPECT_EQ(user.Run([&] {
            return ReplaceFileAtomically(
                PathOf("VELTRA.INI"), "the whole new text", SystemFileReplaceSteps(),
                c.refused ? std::nullopt : std::optional(std::span<const FilePiece>(c.pieces)));
        }), !c.refused) << c.name;
        EXPECT_EQ(TextOf("VELTRA.INI"), c.after) << c.name;
        EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), 0640u) << c.name;
        EXPECT_EQ(NamesIn(home_), std::set<std::string>{"VELTRA.INI"}) << c.name;
    }
    fs::permissions(home_, static_cast<fs::perms>(0700));
}

// A writer killed between naming its temporary file and the rename leaves it;
// the next write removes it, but nothing that may be someone's own.
TEST_F(AtomicFileReplaceTest, RemovesTheTemporaryFilesThatDeadWritersLeft) {
    WriteText("VELTRA.INI", "old");
    WriteText(".VELTRA.INI.writing-a1B2c3", "half of a dead writer's text");
    WriteText(".VELTRA.INI.writing-held00", "a living writer's text");
    WriteText(".VELTRA.INI.writing-longer7", "a name with more than the random part");
    WriteText(".VELTRA.INI.backup", "the user's own copy");
    fs::create_directory(PathOf(".VELTRA.INI.writing-folder"));
    const OpenFile living(open(PathOf(".VELTRA.INI.writing-held00").c_str(), O_RDONLY));
    ASSERT_EQ(flock(living.fd, LOCK_EX), 0);

    ASSERT_TRUE(ReplaceFileAtomically(PathOf("VELTRA.INI"), "new", SystemFileReplaceSteps()));
    EXPECT_EQ(TextOf("VELTRA.INI"), "new");
    EXPECT_EQ(NamesIn(home_),
              (std::set<std::string>{"VELTRA.INI", ".VELTRA.INI.writing-held00",
                                     ".VELTRA.INI.writing-longer7", ".VELTRA.INI.backup",
                                     ".VELTRA.INI.writing-folder"}));
}

}  // namespace
}  // namespace veltra
