#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>

#include "failing_replace_steps.h"

namespace veltra {

// A settings write with a failure injected at every call of every step in
// turn, on either system: what the write must leave is each test's own.

// The steps of `system`, but at most a few bytes a write, so that one file
// takes many writes and a failure can strike between any two, and in a
// directory that takes no new file when `inPlace`.
class ShortWriteFailingSteps : public FailingReplaceSteps {
public:
    static constexpr std::size_t kMostBytesAWrite = 7;

    ShortWriteFailingSteps(FileReplaceSteps& system, bool inPlace, Step step, int failingCall)
        : FailingReplaceSteps(step, failingCall, system), inPlace_(inPlace) {}

    StepResult CreateTemporary(const std::filesystem::path& target, const OpenedFile& replaced,
                               TemporaryFile& created) override {
        if (inPlace_) return StepResult::DirectoryRefuses;
        return FailingReplaceSteps::CreateTemporary(target, replaced, created);
    }
    StepResult Write(const OpenedFile& file, std::string_view data, std::size_t& written) override {
        return FailingReplaceSteps::Write(file, data.substr(0, kMostBytesAWrite), written);
    }

private:
    bool inPlace_;
};

// Each of `steps` fails in turn at its first call, its second, and so on until
// the write has no call left to fail and goes through. `write(steps)` starts
// from the old file, writes a text of `newTextSize` bytes through the steps it
// is given, checks what the write left and says whether it went through.
template <class Write>
void FailEveryCallOfEveryStep(FileReplaceSteps& system, bool inPlace,
                              std::initializer_list<FailingReplaceSteps::Step> steps,
                              std::size_t newTextSize, Write write) {
    using Step = FailingReplaceSteps::Step;
    for (const Step step : steps) {
        for (int call = 1;; ++call) {
            ASSERT_LT(call, 1000) << "the write never went through";
            SCOPED_TRACE("step " + std::to_string(static_cast<int>(step)) + ", call " +
                         std::to_string(call));
            ShortWriteFailingSteps failing(system, inPlace, step, call);
            if (!write(failing)) continue;
            // No call left to fail: the write went through.
            EXPECT_GT(call, 1) << "a failure went unreported";
            if (step == Step::Write) {
                EXPECT_GT(call, newTextSize / ShortWriteFailingSteps::kMostBytesAWrite)
                    << "the writes were not cut short";
            }
            break;
        }
    }
}

}  // namespace veltra
