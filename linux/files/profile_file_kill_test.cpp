#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>

#include "profile_file.h"
#include "temp_config_home.h"

namespace veltra {
namespace {

using ProfileFileKillTest = TempConfigHome;

// The whole file as it stands after dx was written as `dx`.
std::string FileWithDx(int32_t dx) {
    return "; killed writers\n[VELTRA]\nSpeed=10\ndx=" + std::to_string(dx) +
           "\ndy=4\n\n[Other]\nx=y\n";
}

// In a child process: writes dx = first, first + 1, ... and reports each
// value on `confirmed` once its write has returned. Never returns.
[[noreturn]] void WriteOnAndOn(int32_t first, int confirmed) {
    try {
        const ProfileFile file("VELTRA.INI");
        for (int32_t dx = first;; ++dx) {
            file.WriteInteger("VELTRA", "dx", dx);
            if (write(confirmed, &dx, sizeof dx) != sizeof dx) _exit(2);
        }
    } catch (...) {
        _exit(1);
    }
}

// A writer killed at any moment of a run of writes leaves the file either as
// the last write it finished left it or as the one under way would have: whole,
// never torn. Each round waits for one finished write, so every round kills a
// writer that is well into its run, then lets it go on for a random while.
TEST_F(ProfileFileKillTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    constexpr int kRounds = 100;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    WriteText("VELTRA.INI", FileWithDx(0));
    int32_t last = 0;
    for (int round = 0; round < kRounds; ++round) {
        int confirmed[2];
        ASSERT_EQ(pipe(confirmed), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(confirmed[0]);
            WriteOnAndOn(last + 1, confirmed[1]);
        }
        close(confirmed[1]);
        int32_t dx;
        ASSERT_EQ(read(confirmed[0], &dx, sizeof dx), static_cast<ssize_t>(sizeof dx));
        last = dx;
        usleep(static_cast<useconds_t>(microseconds(random)));
        kill(writer, SIGKILL);
        int status;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;
        while (read(confirmed[0], &dx, sizeof dx) == static_cast<ssize_t>(sizeof dx)) last = dx;
        close(confirmed[0]);

        const std::string text = TextOf("VELTRA.INI");
        if (text == FileWithDx(last + 1)) {
            ++last;  // killed after the rename, before it could say so
        } else {
            ASSERT_EQ(text, FileWithDx(last)) << "round " << round;
        }
        // Beside the file, at most the temporary file of the writer just
        // killed, when the kill fell between its naming and its rename: the
        // next writer's first write removes it.
        std::set<std::string> others = NamesIn(home_);
        others.erase("VELTRA.INI");
        ASSERT_LE(others.size(), 1u) << "round " << round << ": " << *others.begin();
    }
    ProfileFile("VELTRA.INI").WriteInteger("VELTRA", "dx", last + 1);
    EXPECT_EQ(TextOf("VELTRA.INI"), FileWithDx(last + 1));
    EXPECT_EQ(NamesIn(home_), std::set<std::string>{"VELTRA.INI"});
}

}  // namespace
}  // namespace veltra
