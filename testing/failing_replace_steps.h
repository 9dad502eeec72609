/*
 * Injects one failure into a file replacement. Each override first asks Fails about its own step,
 * then either returns StepResult::Failed or hands the call to the base class, which passes it on
 * to `system`. Close, Discard and RemoveIfDead are not overridden, so cleaning up after the
 * failure still reaches `system`.
 */
#pragma once

#include "forwarding_replace_steps.h"

namespace veltra {

// Replace steps for tests: the steps of `system`, except that one chosen step
// fails at its n-th call, before it does anything.
class FailingReplaceSteps : public ForwardingReplaceSteps {
public:
    enum class Step {
        OpenForWriting,
        CreateTemporary,
        Write,
        Seek,
        Flush,
        MoveIntoPlace,
    };

    explicit FailingReplaceSteps(Step step, int failingCall = 1,
                                 FileReplaceSteps& system = SystemFileReplaceSteps())
        : ForwardingReplaceSteps(system), step_(step), failingCall_(failingCall) {}

    StepResult OpenForWriting(const std::filesystem::path& file, OpenedFile& opened) override {
        if (Fails(Step::OpenForWriting)) return StepResult::Failed;
        return ForwardingReplaceSteps::OpenForWriting(file, opened);
    }
    StepResult CreateTemporary(const std::filesystem::path& target, const OpenedFile& replaced,
                               TemporaryFile& created) override {
        if (Fails(Step::CreateTemporary)) return StepResult::Failed;
        return ForwardingReplaceSteps::CreateTemporary(target, replaced, created);
    }
    StepResult Write(const OpenedFile& file, std::string_view data, std::size_t& written) override {
        // A failing call leaves `written` as the caller passed it, since nothing here sets it.
        if (Fails(Step::Write)) return StepResult::Failed;
        return ForwardingReplaceSteps::Write(file, data, written);
    }
    StepResult Seek(const OpenedFile& file, std::uint64_t offset) override {
        if (Fails(Step::Seek)) return StepResult::Failed;
        return ForwardingReplaceSteps::Seek(file, offset);
    }
    StepResult Flush(const OpenedFile& file) override {
        if (Fails(Step::Flush)) return StepResult::Failed;
        return ForwardingReplaceSteps::Flush(file);
    }
    StepResult MoveIntoPlace(TemporaryFile& temporary,
                             const std::filesystem::path& target) override {
        if (Fails(Step::MoveIntoPlace)) return StepResult::Failed;
        return ForwardingReplaceSteps::MoveIntoPlace(temporary, target);
    }

private:
    // The && lets only calls of the chosen step count. With Step::Write and failingCall 2, the
    // first Write makes calls_ 1 and goes through, the second makes it 2 and fails, and the third
    // makes it 3 and goes through again.
    bool Fails(Step step) { return step == step_ && ++calls_ == failingCall_; }

    Step step_;
    int failingCall_;
    int calls_ = 0;
};

}  // namespace veltra
