// Replacing a settings file on Windows, by the rules of atomic_file_replace.h:
// the new text goes into a temporary file beside the old one, is flushed to the
// disk and then put in the old one's place in one step.
#include "atomic_file_replace.h"

#include <io.h>

#include <string>

#include "wide_text.h"
#include "win32.h"

namespace veltra {
namespace {

bool WriteAll(int fd, std::string_view contents, FileReplaceSteps& steps) {
    while (!contents.empty()) {
        const ssize_t written = steps.Write(fd, contents.data(), contents.size());
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents,
                           FileReplaceSteps& steps) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    } else if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) {
        // A read-only file is one its owner has said must not change.
        return false;
    }

    // Beside the file, so that the replacement stays within one volume.
    std::string temporary =
        Utf8Text((file.parent_path() / (L"." + file.filename().wstring() + L".XXXXXX")).wstring());
    const int fd = steps.CreateTemporary(temporary);
    if (fd < 0) return false;
    bool complete = WriteAll(fd, contents, steps) && steps.Flush(fd) == 0;
    complete = _close(fd) == 0 && complete;
    if (!complete || steps.Rename(temporary, Utf8Text(file.wstring())) != 0) {
        DeleteFileW(WideText(temporary).c_str());
        return false;
    }
    return true;
}

}  // namespace veltra
