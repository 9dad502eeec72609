#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace veltra {

// The whole text of a regular file, or of the file a link leads to; the empty
// text when nothing is there. No text at all (nullopt) when something is there
// that cannot be read as a file: a directory, a pipe, a file without read
// permission. Only a pipe's would-be reader could block, and it is refused
// before anything is read.
//
// The text is read straight into one buffer of the file's size, with `room`
// bytes of spare capacity after it, so that it is in memory once. A text that
// does not fit in the memory left throws std::bad_alloc.
std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::size_t room);

// How this system's own text files end their lines, and so a new settings
// file's: "\n" on Linux, "\r\n" on Windows.
extern const char kSystemLineEnd[];

}  // namespace veltra
