// Which font file draws a character that a face lacks: the files fontconfig ranks for the
// face's description, best first, and the first of them whose character set holds it.
#pragma once

#include <optional>
#include <string>

namespace platform::gdi {

struct FontFile {
  std::string path;
  int index = 0;  // the face inside a collection
  auto operator<=>(const FontFile&) const = default;
};

// The best-ranked file for `family` at that weight and slant that has `c`; nothing when no
// installed file has it. The ranking prefers Japanese forms, since the ANSI code page is
// Japanese. The ranking of a description is asked of fontconfig once.
std::optional<FontFile> FallbackFontFile(const std::string& family, bool bold, bool italic,
                                         char32_t c);

}  // namespace platform::gdi
