#include "writer_temporary_names.h"

#include <random>
#include <string>
#include <string_view>

namespace veltra {
namespace {

constexpr std::size_t kRandomLength = 6;
constexpr std::u8string_view kBackupEnding = u8".old";

// The longest name a file system takes (NAME_MAX on Linux, and Windows' 255).
constexpr std::size_t kLongestName = 255;
constexpr std::u8string_view kWriting = u8".writing-";

// The target's name, cut short where a temporary name made of it would be too
// long for its directory; at the start of a character, so that it stays UTF-8.
std::u8string NamePart(const std::filesystem::path& target) {
    std::u8string name = target.filename().u8string();
    std::size_t room = kLongestName - 1 - kWriting.size() - kRandomLength - kBackupEnding.size();
    if (name.size() <= room) return name;
    while (room > 0 && (static_cast<unsigned char>(name[room]) & 0xC0) == 0x80) --room;
    return name.substr(0, room);
}

std::u8string Prefix(const std::filesystem::path& target) {
    // Appended rather than "." + name: GCC 12 takes the insert at the front
    // that such a sum makes for an overlapping copy (-Wrestrict).
    return std::u8string(u8".").append(NamePart(target)).append(kWriting);
}

}  // namespace

std::filesystem::path NewTemporaryName(const std::filesystem::path& target) {
    // Letters of one case: Windows' names do not tell the cases apart.
    static constexpr std::u8string_view kCharacters = u8"abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, kCharacters.size() - 1);
    std::u8string name = Prefix(target);
    for (std::size_t i = 0; i < kRandomLength; ++i) name += kCharacters[pick(random)];
    return target.parent_path() / name;
}

std::filesystem::path BackupOf(const std::filesystem::path& temporary) {
    return temporary.u8string() + std::u8string(kBackupEnding);
}

bool IsWriterFileOf(const std::filesystem::path& target, const std::filesystem::path& name) {
    const std::u8string prefix = Prefix(target);
    const std::u8string whole = name.filename().u8string();
    if (!whole.starts_with(prefix) || whole.size() < prefix.size() + kRandomLength) return false;
    const std::u8string_view rest = std::u8string_view(whole).substr(prefix.size() + kRandomLength);
    return rest.empty() || rest == kBackupEnding;
}

}  // namespace veltra
