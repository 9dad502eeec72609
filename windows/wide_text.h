#pragma once

#include <string>
#include <string_view>

namespace veltra {

// The program's own texts are UTF-8; the Windows API speaks UTF-16. Invalid
// bytes become U+FFFD rather than cutting the text short.
std::wstring WideText(std::string_view utf8);
std::string Utf8Text(std::wstring_view wide);

}  // namespace veltra
