// Where a bare settings file name is found on Windows: the user's roaming
// application data folder (%APPDATA%), which follows the user from machine to
// machine and is private to the user.
#include "config_directory.h"

#include <system_error>

#include "win32.h"
// After windows.h, which they need:
#include <knownfolders.h>
#include <shlobj.h>

namespace veltra {

std::filesystem::path ConfigDirectory() {
    PWSTR folder = nullptr;
    std::filesystem::path directory;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder))) {
        directory = folder;
    }
    // Freed whether or not the call succeeded, as the call asks.
    CoTaskMemFree(folder);
    return directory;
}

bool MakeDirectories(const std::filesystem::path& directory) {
    // The new folders inherit the access rules of the folder they are made in.
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    return std::filesystem::is_directory(directory, error);
}

}  // namespace veltra
