#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace veltra {

// Reads up to `size` bytes into `buffer`: the count read, 0 at the end of the
// file, or a negative count when the read fails.
using ReadSome = std::function<std::ptrdiff_t(char* buffer, std::size_t size)>;

// Everything that `readSome` gives until the end of the file, read into one
// text made for `expectedSize` bytes (the file's size when it was opened) and
// `room` bytes of spare capacity, so that the text is in memory only once. A
// file that has grown meanwhile is read to its end all the same. Nullopt when
// a read fails; std::bad_alloc when the text does not fit in memory.
std::optional<std::string> ReadWhole(std::size_t expectedSize, std::size_t room,
                                     const ReadSome& readSome);

}  // namespace veltra
