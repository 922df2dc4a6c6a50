// Text for showing in the ANSI code page when CP932 lacks some of its characters: each such
// character in its closest form (a Latin letter without its diacritic, "ae" for æ) or, with
// none, '?'. For showing only: the result names no file.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string Utf16ToAnsiClosest(std::u16string_view text);

}  // namespace platform
