#include "read_whole.h"

namespace veltra {

std::optional<std::string> ReadWhole(std::size_t expectedSize, std::size_t room,
                                     const ReadSome& readSome) {
    std::string text;
    text.reserve(expectedSize + room);
    text.resize(expectedSize);
    std::size_t got = 0;
    for (;;) {
        std::ptrdiff_t count;
        if (got < text.size()) {
            count = readSome(text.data() + got, text.size() - got);
        } else {
            // The end of the file is only known from a read that finds it. Any
            // bytes after the expected ones are the file having grown, rare
            // enough to be appended the ordinary way.
            char beyond[4096];
            count = readSome(beyond, sizeof beyond);
            if (count > 0) text.append(beyond, static_cast<std::size_t>(count));
        }
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        got += static_cast<std::size_t>(count);
    }
    text.resize(got);
    return text;
}

}  // namespace veltra
