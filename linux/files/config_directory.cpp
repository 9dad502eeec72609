/*
 * Finds the user's configuration directory from the environment, or from the account database when
 * HOME is of no use, and creates directories with their missing parents.
 */
#include "config_directory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace veltra {
namespace {

// An environment variable that holds an absolute path, or an empty path.
std::filesystem::path AbsolutePathFrom(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value fails here too, its first character being the terminator.
    if (value == nullptr || value[0] != '/') return {};
    return value;
}

std::filesystem::path HomeDirectory() {
    if (auto home = AbsolutePathFrom("HOME"); !home.empty()) return home;
    const passwd* account = getpwuid(getuid());
    if (account == nullptr || account->pw_dir == nullptr || account->pw_dir[0] != '/') return {};
    return account->pw_dir;
}

}  // namespace

std::filesystem::path ConfigDirectory() {
    if (auto config = AbsolutePathFrom("XDG_CONFIG_HOME"); !config.empty()) return config;
    const auto home = HomeDirectory();
    // Without this check the result would be a relative ".config".
    if (home.empty()) return {};
    return home / ".config";
}

bool MakeDirectories(const std::filesystem::path& directory) {
    std::filesystem::path partial;
    // For "/a/b" this tries "/", "/a", then "/a/b".
    for (const auto& part : directory) {
        partial /= part;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // A plain file gives EEXIST as well, so what stands at the end is checked.
    struct stat status;
    return stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace veltra
