#pragma once

#include <filesystem>

namespace veltra {

// The user's configuration directory, where a bare settings file name is
// found: $XDG_CONFIG_HOME, or $HOME/.config when that is unset, empty or not
// an absolute path (a relative one would move with the working directory, and
// the saver and the dialog would no longer share one file). Without a home
// directory either, the home of the user's account entry stands in for $HOME.
// Empty when there is no directory at all.
std::filesystem::path ConfigDirectory();

// Creates `directory` and every missing parent, private to the user (0700).
// True when the directory is there afterwards.
bool MakeDirectories(const std::filesystem::path& directory);

}  // namespace veltra
