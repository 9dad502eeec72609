#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "file_replace_steps.h"

namespace veltra {

// Part of a write in place: `bytes` go over the old file's from `offset` on,
// which may run past its end.
struct FilePiece {
    std::uint64_t offset;
    std::string_view bytes;
};

// Gives `file` the new `contents` so that at every moment, a crash or a full
// disk included, the file holds either all of its old text or all of the new:
// the new text goes into a temporary file beside the old one, is flushed to
// the disk and then moved into its place. The temporary file has no name until
// it is complete where the system and its file system allow, and a temporary
// file that a killed writer left behind is removed by the next write. Another
// program's hold on a file for a moment (on Windows) is waited out a little.
// The sequence is the same on every system; `steps` are each system's own
// (file_replace_steps.h).
//
// A file the user may not write stays as it is, though its directory would let
// a move replace it. A file the user may write, in a directory that takes no
// new file, is written in place and flushed: the one case that is not atomic.
// It is written as `inPlace` says, pieces that leave every other byte of the
// old file as it was at every moment, a kill included; without them it is
// refused.
//
// The file keeps its permission bits (on Windows its attributes and access
// rules), and on Linux its group and ACL as well where the writer may give
// them (linux/files/file_protection.h); a new one gets 0600 less the umask.
// When `file` is a link, the file it leads to is replaced and the link stays
// as it is. False when any step fails or the place holds no regular file; the
// old file is then untouched (but for a write in place) and no temporary file
// is left.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents,
                           FileReplaceSteps& steps,
                           std::optional<std::span<const FilePiece>> inPlace = std::nullopt);

}  // namespace veltra
