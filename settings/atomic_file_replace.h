#pragma once

#include <filesystem>
#include <string_view>

#include "file_replace_steps.h"

namespace veltra {

// Gives `file` the new `contents` so that at every moment, a crash or a full
// disk included, the file holds either all of its old text or all of the new:
// the new text goes into a temporary file beside the old one, is flushed to
// the disk and then renamed over it. The file keeps its permission bits; a new
// one gets 0600 less the umask. When `file` is a link, the file it leads to is
// replaced and the link stays as it is. False, with the old file untouched and
// no temporary file left, when any step fails or the place holds no regular
// file.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents,
                           FileReplaceSteps& steps);

}  // namespace veltra
