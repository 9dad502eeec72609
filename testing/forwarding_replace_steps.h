/*
 * Wraps another FileReplaceSteps and hands it every call with arguments and result unchanged,
 * keeping no state but the reference to it. A derived class overrides a step and calls the version
 * here to let the wrapped one happen. Steps that `system_` takes inside itself do not come back
 * through such an override, as it is a separate object.
 */
#pragma once

#include "file_replace_steps.h"

namespace veltra {

// Replace steps for tests to derive from: each step passed on to `system`, so
// that a test changes only the steps it overrides.
class ForwardingReplaceSteps : public FileReplaceSteps {
public:
    explicit ForwardingReplaceSteps(FileReplaceSteps& system = SystemFileReplaceSteps())
        : system_(system) {}

    StepResult OpenForWriting(const std::filesystem::path& file, OpenedFile& opened) override {
        return system_.OpenForWriting(file, opened);
    }
    StepResult CreateTemporary(const std::filesystem::path& target, const OpenedFile& replaced,
                               TemporaryFile& created) override {
        return system_.CreateTemporary(target, replaced, created);
    }
    StepResult Write(const OpenedFile& file, std::string_view data, std::size_t& written) override {
        return system_.Write(file, data, written);
    }
    StepResult Seek(const OpenedFile& file, std::uint64_t offset) override {
        return system_.Seek(file, offset);
    }
    StepResult Flush(const OpenedFile& file) override { return system_.Flush(file); }
    StepResult MoveIntoPlace(TemporaryFile& temporary,
                             const std::filesystem::path& target) override {
        return system_.MoveIntoPlace(temporary, target);
    }
    void Close(OpenedFile& file) override { system_.Close(file); }
    void Discard(TemporaryFile& temporary) override { system_.Discard(temporary); }
    void RemoveIfDead(const std::filesystem::path& file) override { system_.RemoveIfDead(file); }

private:
    // Not owned: the object given to the constructor must outlive this one.
    FileReplaceSteps& system_;
};

}  // namespace veltra
