#include "win_file_replace_steps.h"

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "win32.h"
#include "writer_temporary_names.h"

namespace veltra {
namespace {

class WinFileReplaceSteps : public FileReplaceSteps {
public:
    explicit WinFileReplaceSteps(MoveCalls& moveCalls) : moveCalls_(moveCalls) {}

    StepResult OpenForWriting(const std::filesystem::path& file, OpenedFile& opened) override {
        // Others may go on reading and replacing it meanwhile, as on Linux.
        const errno_t error = _wsopen_s(&opened.number, file.c_str(),
                                        _O_WRONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0);
        if (error != 0) {
            opened.number = -1;
            // A program that holds the file open without leave to write (a
            // virus scanner, an indexer) refuses the open for the moment; the
            // file's own protection refuses it for good, and so does a folder.
            const unsigned long systemError = _doserrno;
            if (systemError == ERROR_SHARING_VIOLATION || systemError == ERROR_LOCK_VIOLATION) {
                return StepResult::Held;
            }
            return error == ENOENT ? StepResult::Missing : StepResult::Failed;
        }
        // A device is no file to replace.
        struct _stat64 status;
        if (_fstat64(opened.number, &status) == 0 && (status.st_mode & _S_IFREG)) {
            return StepResult::Done;
        }
        Close(opened);
        return StepResult::Failed;
    }

    // The old file's protection goes over to the new one at the move into
    // place, so `replaced` is not needed here.
    StepResult CreateTemporary(const std::filesystem::path& target, const OpenedFile&,
                               TemporaryFile& created) override {
        return OnAFreeTemporaryName(target, [&](const std::filesystem::path& name) {
            int fd = -1;
            // Exclusive, so that nothing already there is ever opened; held
            // without leave to delete it, which marks it as a living writer's.
            const errno_t error = _wsopen_s(
                &fd, name.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                _SH_DENYRW, _S_IREAD | _S_IWRITE);
            if (error == EEXIST) return StepResult::Taken;
            if (error == EACCES) return StepResult::DirectoryRefuses;
            if (error != 0) return StepResult::Failed;
            created = {{fd}, name};
            return StepResult::Done;
        });
    }

    StepResult Write(const OpenedFile& file, std::string_view data, std::size_t& written) override {
        // _write counts in an int.
        const auto size = static_cast<unsigned>(std::min<std::size_t>(data.size(), INT_MAX));
        const int result = _write(file.number, data.data(), size);
        if (result <= 0) return StepResult::Failed;
        written = static_cast<std::size_t>(result);
        return StepResult::Done;
    }

    StepResult Seek(const OpenedFile& file, std::uint64_t offset) override {
        return DoneIf(_lseeki64(file.number, static_cast<__int64>(offset), SEEK_SET) >= 0);
    }

    StepResult Flush(const OpenedFile& file) override { return DoneIf(_commit(file.number) == 0); }

    StepResult MoveIntoPlace(TemporaryFile& temporary,
                             const std::filesystem::path& target) override {
        // The system's replacement takes no file that its writer still holds open.
        Close(temporary.file);
        return veltra::MoveIntoPlace(temporary.name.wstring(), target.wstring(), moveCalls_);
    }

    void Close(OpenedFile& file) override {
        if (file.IsOpen()) _close(file.number);
        file.number = -1;
    }

    void Discard(TemporaryFile& temporary) override {
        // Held open, the file could not be deleted.
        Close(temporary.file);
        DeleteFileW(temporary.name.c_str());
    }

    // A writer keeps its temporary file open without leave to delete it, so
    // the one that can be deleted is a killed writer's.
    void RemoveIfDead(const std::filesystem::path& file) override { DeleteFileW(file.c_str()); }

private:
    MoveCalls& moveCalls_;
};

}  // namespace

std::unique_ptr<FileReplaceSteps> WinFileReplaceStepsWith(MoveCalls& moveCalls) {
    return std::make_unique<WinFileReplaceSteps>(moveCalls);
}

FileReplaceSteps& SystemFileReplaceSteps() {
    static const std::unique_ptr<FileReplaceSteps> steps = WinFileReplaceStepsWith(SystemMoveCalls());
    return *steps;
}

}  // namespace veltra
