#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "ini_text_shortcuts.h"
#include "forwarding_replace_steps.h"
#include "plain_user.h"
#include "profile_file.h"
#include "profile_write_error.h"
#include "saver_settings.h"
#include "temp_config_home.h"
#include "write_one_integer.h"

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
            WriteInteger(file, "VELTRA", "dx", dx);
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
    WriteInteger(ProfileFile("VELTRA.INI"), "VELTRA", "dx", last + 1);
    EXPECT_EQ(TextOf("VELTRA.INI"), FileWithDx(last + 1));
    EXPECT_EQ(NamesIn(home_), std::set<std::string>{"VELTRA.INI"});
}

// How many times the dialog's OK is killed during its save: a few in the test
// run; script/bench asks for hundreds.
int SaveKills() {
    const char* asked = std::getenv("VELTRA_SETTINGS_SAVE_KILLS");
    return asked ? std::atoi(asked) : 4;
}

// A settings file of tens of MiB, whose [VELTRA] section comes last, after a
// section that OK must keep byte for byte.
std::string BigFileBefore(const std::string& veltra) {
    std::string text = "; a big file\n[Other]\n";
    for (int line = 0; text.size() < (20u << 20); ++line)
        text += "key" + std::to_string(line) + "=some value that OK must keep\n";
    return text + veltra;
}

// OK's two sets of values, which differ in every key, written in turn.
constexpr SaverSettings kOld{4, 4, 3, 1, 10, 500}, kNew{10, 0, 7, 9, 2, 5000};

// In a child process: OK pressed again and again, with the values in turn;
// each save reported on `confirmed` once it returned. Never returns.
[[noreturn]] void PressOkOnAndOn(int confirmed) {
    try {
        for (int save = 1;; ++save) {
            WriteSaverSettings(ProfileFile("VELTRA.INI"), save % 2 ? kNew : kOld);
            if (write(confirmed, &save, sizeof save) != sizeof save) _exit(2);
        }
    } catch (...) {
        _exit(1);
    }
}

// The dialog's OK killed at random moments of its save of a big file: the
// file holds the six old values or the six new ones, never a mix, with the
// rest of the file whole.
TEST_F(ProfileFileKillTest, OkKilledDuringItsSaveLeavesTheOldSixOrTheNewSix) {
    const std::string other = BigFileBefore("");
    WriteText("VELTRA.INI",
              BigFileBefore("[VELTRA]\nSpeed=10\nInterval=500\ndx=4\ndy=4\ndt1=3\ndt2=1\n"));
    std::mt19937 random(11);
    int olds = 0, news = 0;
    for (int round = 0; round < SaveKills(); ++round) {
        int confirmed[2];
        ASSERT_EQ(pipe(confirmed), 0);
        const auto started = std::chrono::steady_clock::now();
        const pid_t dialog = fork();
        ASSERT_GE(dialog, 0);
        if (dialog == 0) {
            close(confirmed[0]);
            PressOkOnAndOn(confirmed[1]);
        }
        close(confirmed[1]);
        int save;
        ASSERT_EQ(read(confirmed[0], &save, sizeof save), static_cast<ssize_t>(sizeof save));
        // Into the next save, by up to one save's time.
        const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - started);
        std::uniform_int_distribution<long> within(0, oneSave.count());
        usleep(static_cast<useconds_t>(within(random)));
        kill(dialog, SIGKILL);
        int status;
        ASSERT_EQ(waitpid(dialog, &status, 0), dialog);
        close(confirmed[0]);

        const SaverSettings found = ReadSaverSettings(ProfileFile("VELTRA.INI"));
        ASSERT_TRUE(found == kOld || found == kNew) << "round " << round << ": a mix";
        (found == kOld ? olds : news)++;
        const std::string text = TextOf("VELTRA.INI");
        ASSERT_EQ(text.compare(0, other.size(), other), 0) << "round " << round;
        std::set<std::string> others = NamesIn(home_);
        others.erase("VELTRA.INI");
        ASSERT_LE(others.size(), 1u) << "round " << round;
    }
    std::printf("%d kills during OK's save: %d left the old six, %d the new six, none a mix\n",
                SaveKills(), olds, news);
}

// Steps that write one byte at a time and kill their own process after
// `bytes` bytes: a writer killed at that very byte.
class KilledAtByteSteps : public ForwardingReplaceSteps {
public:
    explicit KilledAtByteSteps(std::size_t bytes) : left_(bytes) {}

    StepResult Write(const OpenedFile& file, std::string_view data, std::size_t& written) override {
        if (left_ == 0) raise(SIGKILL);
        --left_;
        return ForwardingReplaceSteps::Write(file, data.substr(0, 1), written);
    }

private:
    std::size_t left_;
};

// Written in place (the directory takes no new file), OK killed at any byte of
// its write leaves every line but those it changes as it was: values that
// shrink, keep or grow into their blanks, and keys added at the end. A change
// that would move later lines is refused and changes nothing.
TEST_F(ProfileFileKillTest, AWriteInPlaceKilledAtAnyByteLeavesEveryOtherLineIntact) {
    struct Case {
        const char* name;
        std::string before;
        bool refused;
    };
    const Case cases[] = {
        {"values shrink, keep and grow into their blanks",
         "[VELTRA]\r\nSpeed=30\r\nInterval=900 \r\ndx=5  \r\ndy=4\r\ndt1=3\r\ndt2=1000\r\n"
         "[Other]\r\nx=y\r\n",
         false},
        {"new keys at the end", "; mine\n[Other]\nx=y\n[VELTRA]\nSpeed=30\n", false},
        {"a longer value before another section", "[VELTRA]\nSpeed=3\n[Other]\nx=y\n", true},
    };
    const SaverSettings saved{10, 0, 7, 9, 2, 5000};
    const PlainUser user;
    user.Own(home_);
    for (const Case& c : cases) {
        for (std::size_t killedAt = 0;; ++killedAt) {
            std::filesystem::permissions(home_, std::filesystem::perms(0700));
            WriteText("VELTRA.INI", c.before);
            user.Own(PathOf("VELTRA.INI"));
            std::filesystem::permissions(home_, std::filesystem::perms(0500));
            const bool died = user.Run([&] {
                const pid_t writer = fork();
                if (writer == 0) {
                    KilledAtByteSteps steps(killedAt);
                    try {
                        WriteSaverSettings(ProfileFile("VELTRA.INI", steps), saved);
                        _exit(0);
                    } catch (const ProfileWriteError&) {
                        _exit(3);
                    }
                }
                int status;
                return waitpid(writer, &status, 0) == writer && WIFSIGNALED(status);
            });
            std::filesystem::permissions(home_, std::filesystem::perms(0700));
            const std::string after = TextOf("VELTRA.INI");
            if (c.refused) {
                EXPECT_FALSE(died) << c.name;
                EXPECT_EQ(after, c.before) << c.name;
                break;
            }
            for (const char* key : {"x", "Speed"}) {
                if (FindIniValue(c.before, "Other", key).empty()) continue;
                EXPECT_EQ(FindIniValue(after, "Other", key), FindIniValue(c.before, "Other", key))
                    << c.name << ", killed at byte " << killedAt;
            }
            // Every line that OK does not change keeps its bytes and its place.
            std::istringstream oldLines(c.before), newLines(after);
            for (std::string oldLine, newLine; std::getline(oldLines, oldLine);) {
                ASSERT_TRUE(std::getline(newLines, newLine)) << c.name << ", byte " << killedAt;
                const bool changes = oldLine.find('=') != std::string::npos &&
                                     !oldLine.starts_with("x=");
                if (!changes) {
                    EXPECT_EQ(newLine, oldLine) << c.name << ", byte " << killedAt;
                }
            }
            if (!died) {
                EXPECT_EQ(ReadSaverSettings(ProfileFile("VELTRA.INI")), saved) << c.name;
                break;
            }
            ASSERT_LT(killedAt, 1000u) << c.name << ": the write never went through";
        }
    }
}

}  // namespace
}  // namespace veltra
