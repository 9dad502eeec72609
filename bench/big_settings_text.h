#pragma once

#include <cstddef>
#include <string>

namespace veltra {

// A settings file of about `bytes` bytes that keeps its settings for last: a
// quarter each of blank lines, comments, one long value and plain keys of
// another section, then section "VELTRA" with its six keys. Every reader has to
// go through all of it, and every writer has to keep it.
std::string BigSettingsText(std::size_t bytes);

}  // namespace veltra
