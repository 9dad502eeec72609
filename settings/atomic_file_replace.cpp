#include "atomic_file_replace.h"

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "writer_temporary_names.h"

namespace veltra {
namespace {

// As many links as the Linux kernel itself follows in one path lookup.
constexpr int kMostLinks = 40;

// Random names tried for a temporary file before the write gives up; among
// 36^6 names, a second try is already rare.
constexpr int kMostNameTries = 16;

// Another program may hold a file for a moment (a virus scanner reading one
// just written, an indexer), and Windows then refuses to open or replace it:
// a step so refused (EBUSY) is tried again a few times before the write fails.
constexpr int kMostTries = 5;
constexpr std::chrono::milliseconds kPause{100};

// The steps speak UTF-8, whatever the system's own paths are.
std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::filesystem::path FromUtf8(const std::string& text) {
    return std::u8string(text.begin(), text.end());
}

// A descriptor that is closed on every way out of the scope that holds it.
struct OpenFile {
    OpenFile(FileReplaceSteps& steps, int descriptor) : steps(steps), fd(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { Close(); }
    void Close() {
        if (fd >= 0) steps.Close(fd);
        fd = -1;
    }

    FileReplaceSteps& steps;
    int fd;
};

// Where the file behind `file` lives: every link followed, a relative one from
// the directory that holds it. `file` itself when it is no link or nothing is
// there; empty when the links go round in a loop or cannot be read.
std::filesystem::path FollowLinks(std::filesystem::path file) {
    for (int followed = 0; followed < kMostLinks; ++followed) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
            return file;
        }
        const auto target = std::filesystem::read_symlink(file, error);
        if (error) return {};
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return {};
}

// The step's result, once it is no refusal of the moment or the tries are up.
template <class Step>
int TriedWhileHeld(Step step) {
    for (int tried = 1;; ++tried) {
        const int result = step();
        if (result >= 0 || errno != EBUSY || tried == kMostTries) return result;
        std::this_thread::sleep_for(kPause);
    }
}

// Tries `tryName` on new random names for `target`'s temporary file until one
// is free; the name that served goes into `path`. Its result.
template <class TryName>
int OnAFreeName(const std::filesystem::path& target, std::string& path, TryName tryName) {
    int result = -1;
    for (int tried = 0; tried < kMostNameTries; ++tried) {
        const std::string name = Utf8(NewTemporaryName(target));
        result = tryName(name);
        if (result >= 0) {
            path = name;
            return result;
        }
        if (errno != EEXIST) return result;
    }
    return result;
}

bool WriteAll(int fd, std::string_view contents, FileReplaceSteps& steps) {
    while (!contents.empty()) {
        const std::int64_t written = steps.Write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool OverwriteInPlace(int fd, std::string_view contents, FileReplaceSteps& steps) {
    return WriteAll(fd, contents, steps) &&
           steps.Truncate(fd, static_cast<std::int64_t>(contents.size())) == 0 && steps.Flush(fd) == 0;
}

// A writer holds its temporary file for as long as it has it open, so the
// ones nobody holds are those that killed writers left behind. A named
// temporary file is open a moment before its writer holds it: removed in that
// moment, it makes that write fail at its rename, and no file is lost.
void RemoveTemporariesOfDeadWriters(const std::filesystem::path& target, FileReplaceSteps& steps) {
    // Stepped with an error code, so that a directory that cannot be read to
    // its end stops the clean-up and not the write.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(target.parent_path(), error), end;
         !error && entry != end; entry.increment(error)) {
        if (IsWriterFileOf(target, entry->path())) steps.RemoveIfDead(Utf8(entry->path()));
    }
}

// A new file beside `target` for the new contents: one without a name where
// the system has such files, else one named into `path`.
int CreateTemporary(const std::filesystem::path& target, FileReplaceSteps& steps, std::string& path) {
    if (UnnamedFiles* unnamed = steps.Unnamed()) {
        const int fd = unnamed->CreateUnnamed(Utf8(target.parent_path()));
        if (fd >= 0 || errno != EOPNOTSUPP) return fd;
    }
    return OnAFreeName(target, path, [&](const std::string& name) { return steps.CreateTemporary(name); });
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents,
                           FileReplaceSteps& steps) {
    const std::filesystem::path target = FollowLinks(file);
    if (target.empty()) return false;
    const std::string targetPath = Utf8(target);
    OpenFile old(steps, TriedWhileHeld([&] { return steps.OpenForWriting(targetPath); }));
    if (old.fd < 0 && errno != ENOENT) return false;
    const bool replacing = old.fd >= 0;
    if (replacing && !steps.IsRegularFile(old.fd)) return false;

    RemoveTemporariesOfDeadWriters(target, steps);
    std::string temporary;  // empty while the new file has no name
    OpenFile fresh(steps, CreateTemporary(target, steps, temporary));
    if (fresh.fd < 0) {
        // A directory that takes no new file: the one write that is not atomic.
        const bool directoryRefuses = errno == EACCES || errno == EPERM;
        return replacing && directoryRefuses && OverwriteInPlace(old.fd, contents, steps);
    }
    const bool complete =
        (!replacing || steps.CopyProtection(old.fd, fresh.fd)) && WriteAll(fresh.fd, contents, steps) &&
        steps.Flush(fresh.fd) == 0 &&
        (!temporary.empty() || OnAFreeName(target, temporary, [&](const std::string& name) {
             return steps.Unnamed()->Name(fresh.fd, name);
         }) >= 0);
    old.Close();
    // The flush has reported every write error.
    if (!complete ||
        TriedWhileHeld([&] { return steps.Rename(fresh.fd, temporary, targetPath); }) != 0) {
        fresh.Close();  // a file open on Windows cannot be removed
        std::error_code ignored;
        if (!temporary.empty()) std::filesystem::remove(FromUtf8(temporary), ignored);
        return false;
    }
    return true;
}

}  // namespace veltra
