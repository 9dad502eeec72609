// Reading a settings file on Windows, by the rules of file_text.h.
#include "file_text.h"

#include <algorithm>

#include "read_whole.h"
#include "win32.h"

namespace veltra {

const char kSystemLineEnd[] = "\r\n";
namespace {

// Closes the handle on every way out.
struct OpenFile {
    HANDLE handle;
    ~OpenFile() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

}  // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::size_t room) {
    // Others may go on reading, writing and replacing the file meanwhile, as a
    // plain read on Linux allows; what is read is then the text of one moment
    // or another, as there.
    const OpenFile opened{CreateFileW(file.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (opened.handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::string();
        return std::nullopt;  // a folder, a file without read access, ...
    }
    // A pipe or a device is no settings file.
    LARGE_INTEGER size;
    if (GetFileType(opened.handle) != FILE_TYPE_DISK || !GetFileSizeEx(opened.handle, &size))
        return std::nullopt;

    return ReadWhole(static_cast<std::size_t>(size.QuadPart), room,
                     [&](char* buffer, std::size_t wanted) -> std::ptrdiff_t {
                         // One ReadFile takes at most a DWORD's worth.
                         const auto asked =
                             static_cast<DWORD>(std::min<std::size_t>(wanted, 1u << 30));
                         DWORD count = 0;
                         if (!ReadFile(opened.handle, buffer, asked, &count, nullptr)) return -1;
                         return count;
                     });
}

}  // namespace veltra
