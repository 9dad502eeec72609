// Reading a settings file whole on Windows: its bytes as they are, in one
// buffer with the room asked for, and no text where no file can be read.
#include "file_text.h"

#include <gtest/gtest.h>

#include <string>

#include "scratch_folder.h"

namespace veltra {
namespace {

using namespace std::string_literals;
using FileTextTest = ScratchFolder;

TEST_F(FileTextTest, ReadsEveryByteIntoOneBufferWithTheRoomAskedFor) {
    const std::string text = "[VELTRA]\r\ndx=7\0\r\n"s + std::string(200000, '\n') + "Speed=5\r";
    WriteText("VELTRA.INI", text);
    const auto read = ReadFileText(PathOf("VELTRA.INI"), 300);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, text);
    EXPECT_GE(read->capacity(), text.size() + 300);
}

TEST_F(FileTextTest, NoFileIsTheEmptyTextAndAFolderNoText) {
    EXPECT_EQ(ReadFileText(PathOf("VELTRA.INI"), 0), std::string());
    EXPECT_EQ(ReadFileText(PathOf("no folder/VELTRA.INI"), 0), std::string());
    std::filesystem::create_directory(PathOf("VELTRA.INI"));
    EXPECT_FALSE(ReadFileText(PathOf("VELTRA.INI"), 0));
}

}  // namespace
}  // namespace veltra
