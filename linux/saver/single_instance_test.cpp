#include "single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scoped_environment.h"

namespace veltra {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// A private directory for lock files, removed with the test; it is also the
// temporary directory, where the lock falls back to.
class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "veltra-lock-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        RemoveRuntimeDirectory();
        fs::remove_all(dir_);
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    std::string Fallback() const { return File("veltra-" + std::to_string(getuid()) + ".lock"); }
    void RemoveRuntimeDirectory() {
        std::error_code none;
        fs::permissions(dir_ / "run", fs::perms::owner_all, fs::perm_options::add, none);
        fs::remove_all(dir_ / "run");
    }

    fs::path dir_;
};

// Whether a start that tries `file` alone finds it held: the lock that decided.
bool Held(const std::string& file) { return SingleInstance({file}).AnotherInstanceRuns(); }

TEST_F(SingleInstanceTest, ASecondInstanceIsRefusedUntilTheFirstEnds) {
    const std::string lock = File("veltra.lock");
    {
        SingleInstance first({lock});
        EXPECT_FALSE(first.AnotherInstanceRuns());
        SingleInstance second({lock});
        EXPECT_TRUE(second.AnotherInstanceRuns());
        EXPECT_EQ(fs::status(lock).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    SingleInstance afterwards({lock});
    EXPECT_FALSE(afterwards.AnotherInstanceRuns()) << "the lock goes with its holder";
}

// What may lie at the lock file's name: none of it is used, the next candidate is.
TEST_F(SingleInstanceTest, AFileThatIsNotTheUsersOwnPlainFileIsPassedOver) {
    const std::string target = File("target");
    std::ofstream(target) << "keep";
    fs::create_symlink(target, File("symlink"));
    fs::create_hard_link(target, File("hard_link"));
    fs::create_directory(File("directory"));
    std::vector<std::string> planted = {"symlink", "hard_link", "directory", "missing/veltra.lock"};
    if (getuid() == 0) {  // only root can give a file away
        std::ofstream{File("another_users")};
        ASSERT_EQ(chown(File("another_users").c_str(), kNobody, kNobody), 0);
        planted.push_back("another_users");
    }
    for (const std::string& name : planted) {
        SCOPED_TRACE(name);
        SingleInstance first({File(name), File("next.lock")});
        EXPECT_TRUE(Held(File("next.lock")));
        SingleInstance second({File(name), File("next.lock")});
        EXPECT_TRUE(second.AnotherInstanceRuns());
    }
    std::ifstream kept(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
}

// Something another user planted in the shared temporary directory must not
// keep this user's program from starting: it runs, unguarded.
TEST_F(SingleInstanceTest, WithNoUsableCandidateTheProgramRunsUnguarded) {
    fs::create_directory(File("planted"));
    SingleInstance first({File("planted")});
    SingleInstance second({File("planted")});
    EXPECT_FALSE(second.AnotherInstanceRuns());
}

// Where the socket's name is another user's, the lock file stands in: in the
// runtime directory when it is the user's private one, or else in the
// temporary one.
TEST_F(SingleInstanceTest, TheLockFileLivesInAPrivateRuntimeDirectoryOrElseInTheTemporaryOne) {
    const bool root = getuid() == 0;
    struct Case {
        const char* situation;
        std::function<std::optional<std::string>()> runtimeDirectory;
        bool usedWhenRoot;  // root may write anywhere
        bool usedByAPlainUser;
    };
    const auto directory = [&](fs::perms mode) {
        fs::create_directory(dir_ / "run");
        fs::permissions(dir_ / "run", mode);
        return File("run");
    };
    const Case cases[] = {
        {"private", [&] { return directory(fs::perms::owner_all); }, true, true},
        {"unset", [] { return std::nullopt; }, false, false},
        {"empty", [] { return ""; }, false, false},
        {"relative", [] { return "run"; }, false, false},
        {"missing", [&] { return File("run"); }, false, false},
        {"a plain file", [&] { std::ofstream{File("run")}; return File("run"); }, false, false},
        {"writable by others",
         [&] { return directory(fs::perms::owner_all | fs::perms::others_all); }, false, false},
        {"read-only", [&] { return directory(fs::perms::owner_read | fs::perms::owner_exec); }, true, false},
        {"another user's",
         [&] {
             // Only root can give a directory away; to a plain user, / is one.
             if (!root) return std::string("/");
             const std::string run = directory(fs::perms::owner_all);
             EXPECT_EQ(chown(run.c_str(), kNobody, kNobody), 0);
             return run;
         },
         false, false},
    };
    ScopedEnvironment temporary("TMPDIR", dir_.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", c.runtimeDirectory());
        SingleInstance first(SingleInstance::LockFileCandidates());
        SingleInstance second(SingleInstance::LockFileCandidates());
        EXPECT_TRUE(Held((root ? c.usedWhenRoot : c.usedByAPlainUser) ? File("run/veltra.lock") : Fallback()));
        EXPECT_TRUE(second.AnotherInstanceRuns());
        RemoveRuntimeDirectory();
    }
}

// A socket name of this test's own, so that no saver that runs meanwhile counts.
std::string TestSocketName() { return "veltra-test-" + std::to_string(getpid()); }

// Two starts of the user meet at the socket whatever their environment says:
// one with a runtime directory and one without, with another temporary one.
TEST_F(SingleInstanceTest, TwoStartsMeetAtTheSocketWhateverTheirEnvironment) {
    fs::create_directory(dir_ / "run");
    fs::permissions(dir_ / "run", fs::perms::owner_all);
    fs::create_directory(dir_ / "tmp");
    {
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", File("run"));
        SingleInstance first(TestSocketName(), SingleInstance::LockFileCandidates());
        EXPECT_FALSE(first.AnotherInstanceRuns());
        EXPECT_TRUE(SingleInstance(TestSocketName(), {}).AnotherInstanceRuns()) << "held at the socket";
        ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", std::nullopt);
        ScopedEnvironment temporary("TMPDIR", File("tmp"));
        SingleInstance second(TestSocketName(), SingleInstance::LockFileCandidates());
        EXPECT_TRUE(second.AnotherInstanceRuns());
    }
    SingleInstance afterwards(TestSocketName(), {});
    EXPECT_FALSE(afterwards.AnotherInstanceRuns()) << "the socket goes with its holder";
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "no lock file beside the socket";
}

// Each start that finds the socket held asks whose it is, and the holder takes
// no call: many such starts (the idle watcher asks at every idle time) are
// each refused at once, none waiting on the ones before.
TEST_F(SingleInstanceTest, ManyStartsBesideTheHolderAreEachRefused) {
    SingleInstance holder(TestSocketName(), {});
    for (int start = 1; start <= 50; ++start)
        ASSERT_TRUE(SingleInstance(TestSocketName(), {}).AnotherInstanceRuns()) << "start " << start;
}

// Any local user may take an abstract name; one that another user holds is
// no instance of this user's, and the lock file stands in for it.
TEST_F(SingleInstanceTest, ASocketNameThatAnotherUserHoldsIsPassedOverForTheLockFile) {
    if (getuid() != 0) GTEST_SKIP() << "only root can run a process as another user";
    const std::string name = TestSocketName();  // the parent's, in the child too
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t squatter = fork();
    ASSERT_GE(squatter, 0);
    if (squatter == 0) {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
        SingleInstance held(name, {});
        if (write(ready[1], "y", 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    {
        SingleInstance first(name, {File("veltra.lock")});
        EXPECT_FALSE(first.AnotherInstanceRuns());
        EXPECT_TRUE(Held(File("veltra.lock")));
        SingleInstance second(name, {File("veltra.lock")});
        EXPECT_TRUE(second.AnotherInstanceRuns());
    }
    kill(squatter, SIGKILL);
    waitpid(squatter, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace veltra
