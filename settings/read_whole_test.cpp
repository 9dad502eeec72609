/*
 * ReadWhole is run against an in-memory reader that hands out a string in limited pieces and can
 * fail at a chosen byte. The tests vary the expected size, the piece size and the point of failure
 * independently, then check the text, its capacity or the absence of a result.
 */
#include "read_whole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace veltra {
namespace {

using namespace std::string_literals;

// A file that reads back `contents` at most `most` bytes a call, and fails
// instead of reading the byte at `failAt`.
ReadSome ReaderOf(const std::string& contents, std::size_t most,
                  std::size_t failAt = std::string::npos) {
    // The position `at` lives in the closure, hence `mutable`; each call continues where the last
    // one stopped.
    return [=, at = std::size_t{0}](char* buffer, std::size_t size) mutable -> std::ptrdiff_t {
        if (at >= failAt) return -1;
        // The last term stops a read just short of `failAt`, so with 4096 the first call gives
        // 4096 bytes and the next returns -1.
        const std::size_t count =
            std::min({size, most, contents.size() - at, failAt - std::min(failAt, at)});
        contents.copy(buffer, count, at);
        at += count;
        return static_cast<std::ptrdiff_t>(count);
    };
}

TEST(ReadWhole, ReadsToTheEndOfTheFileWhateverSizeItWasTakenFor) {
    // The `s` suffix keeps the NUL byte, which a plain C string would end at.
    const std::string contents = std::string(10000, 'a') + "[VELTRA]\r\ndx=7\0\r"s;
    struct Case {
        const char* name;
        std::size_t expectedSize;
        std::size_t most;
    };
    const Case cases[] = {
        {"the size it has, read in one call", contents.size(), contents.size()},
        {"the size it has, a few bytes a call", contents.size(), 7},
        {"grown since its size was taken", 100, 4096},
        {"grown from empty", 0, 3000},
        {"shrunk since its size was taken", contents.size() + 500, 512},
    };
    for (const Case& c : cases) {
        const auto text = ReadWhole(c.expectedSize, 0, ReaderOf(contents, c.most));
        ASSERT_TRUE(text) << c.name;
        EXPECT_EQ(*text, contents) << c.name;
    }
}

TEST(ReadWhole, LeavesTheRoomItIsAskedForInTheOneBuffer) {
    const std::string contents(100000, 'x');
    const auto text = ReadWhole(contents.size(), 300, ReaderOf(contents, 65536));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, contents);
    EXPECT_GE(text->capacity(), contents.size() + 300);
}

TEST(ReadWhole, AFailedReadGivesNoText) {
    const std::string contents(5000, 'x');
    // Failure strikes the first read, one midway, and the read that would have found the end after
    // all 5000 bytes had arrived.
    for (const std::size_t failAt : {std::size_t{0}, std::size_t{4096}, contents.size()}) {
        EXPECT_FALSE(ReadWhole(contents.size(), 0, ReaderOf(contents, 4096, failAt)))
            << "failing at byte " << failAt;
    }
}

}  // namespace
}  // namespace veltra
