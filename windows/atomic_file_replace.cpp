// Replacing a settings file on Windows, by the rules of atomic_file_replace.h:
// the new text goes into a temporary file beside the old one, is flushed to the
// disk and then put in the old one's place (move_into_place.h).
#include "atomic_file_replace.h"

#include <io.h>

#include <cerrno>
#include <string>

#include "wide_text.h"
#include "win32.h"

namespace veltra {
namespace {

const std::wstring kRandomPart = L"XXXXXX";

// Another program may hold a file for a moment (a virus scanner reading one
// just written, an indexer), and Windows then refuses to open or replace it:
// a step so refused (EBUSY) is tried again a few times before the write fails.
constexpr int kMostTries = 5;
constexpr DWORD kPauseMilliseconds = 100;

// The step's result, once it is no refusal of the moment or the tries are up.
template <class Step>
auto TriedWhileHeld(Step step) {
    for (int tried = 1;; ++tried) {
        const auto result = step();
        if (result >= 0 || errno != EBUSY || tried == kMostTries) return result;
        Sleep(kPauseMilliseconds);
    }
}

std::wstring TemporaryPrefix(const std::filesystem::path& file) {
    return L"." + file.filename().wstring() + L".writing-";
}

// Closes the descriptor on every way out.
struct OpenDescriptor {
    int fd;
    ~OpenDescriptor() { Close(); }
    void Close() {
        if (fd >= 0) _close(fd);
        fd = -1;
    }
};

bool WriteAll(int fd, std::string_view contents, FileReplaceSteps& steps) {
    while (!contents.empty()) {
        const ssize_t written = steps.Write(fd, contents.data(), contents.size());
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool OverwriteInPlace(int fd, std::string_view contents, FileReplaceSteps& steps) {
    return WriteAll(fd, contents, steps) &&
           steps.Truncate(fd, static_cast<off_t>(contents.size())) == 0 && steps.Flush(fd) == 0;
}

// A writer keeps its temporary file open without leave to delete it, so the
// ones that can be deleted are those that killed writers left behind: their
// temporary files, and the backups that the last step makes of the old file
// beside them (move_into_place.cpp).
void RemoveTemporariesOfDeadWriters(const std::filesystem::path& file) {
    const std::wstring pattern = (file.parent_path() / (TemporaryPrefix(file) + L"*")).wstring();
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            DeleteFileW((file.parent_path() / found.cFileName).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents,
                           FileReplaceSteps& steps) {
    // The file's own protection decides whether it may change: a read-only
    // file, or one the user may not write, refuses the open, and so does a
    // folder in its place.
    OpenDescriptor old{TriedWhileHeld([&] { return steps.OpenForWriting(Utf8Text(file.wstring())); })};
    if (old.fd < 0 && errno != ENOENT) return false;
    const bool replacing = old.fd >= 0;

    RemoveTemporariesOfDeadWriters(file);
    std::string temporary =
        Utf8Text((file.parent_path() / (TemporaryPrefix(file) + kRandomPart)).wstring());
    OpenDescriptor fresh{steps.CreateTemporary(temporary)};
    if (fresh.fd < 0) {
        // A folder that takes no new file: the one write that is not atomic.
        return replacing && errno == EACCES && OverwriteInPlace(old.fd, contents, steps);
    }
    // The system's replacement needs the old file closed.
    old.Close();
    bool complete = WriteAll(fresh.fd, contents, steps) && steps.Flush(fresh.fd) == 0;
    fresh.Close();
    if (!complete ||
        TriedWhileHeld([&] { return steps.Rename(temporary, Utf8Text(file.wstring())); }) != 0) {
        DeleteFileW(WideText(temporary).c_str());
        return false;
    }
    return true;
}

}  // namespace veltra
