// CP932 (Windows-31J) <-> UTF-16 for the code-page services (internal to platform/text).
//
// Lead bytes are 0x81..0x9F and 0xE0..0xFC, trail bytes 0x40..0x7E and 0x80..0xFC. Every
// other byte is a character of its own; the single bytes glibc refuses are mapped as the
// desktop maps them: 0x80 <-> U+0080, 0xA0 <-> U+F8F0, 0xFD..0xFF <-> U+F8F1..U+F8F3.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

constexpr bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
constexpr bool IsCp932TrailByte(unsigned char b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Appends the UTF-16 form of `in` to *out. A lead byte whose next byte cannot trail it
// becomes U+FFFD alone; an unassigned lead/trail pair becomes one U+FFFD. With `strict`
// either returns false.
bool DecodeCp932(std::string_view in, bool strict, std::u16string* out);

struct Cp932EncodeOptions {
  std::string_view defaultChar = "?";  // what a character with no code becomes
  bool bestFit = true;                 // use the table's one-way mappings (U+00A5 -> 0x5C, ...)
};

// Appends the CP932 form of `in` to *out and returns whether the default character was used.
// A surrogate pair or lone surrogate is one character with no code.
bool EncodeCp932(std::u16string_view in, const Cp932EncodeOptions& options, std::string* out);

// The length in bytes of the longest prefix of `bytes` that ends on a character boundary
// and is at most `limit` bytes long.
std::size_t Cp932WholeCharacterPrefix(std::string_view bytes, std::size_t limit);

}  // namespace platform::text
