/*
 * Converts UTF-16 to the ANSI code page one code point at a time, so that the default-character
 * flag of each call speaks for that character alone. A character with no code goes to a table of
 * Latin letters instead, and to '?' when the table has nothing for it.
 */
#include "platform/text/closest_form.h"

#include <iterator>

#include "platform/text/codepage.h"

namespace platform {
namespace {

constexpr char32_t kFirstLatin = 0x00C0;
// The letters of Latin-1 and Latin Extended-A from U+00C0 on without their marks; "" where a
// character is no letter (CP932 has those: multiplication and division signs).
constexpr const char* kLatinBases[] = {
    "A", "A", "A",  "A",  "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",   // U+00C0
    "D", "N", "O",  "O",  "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "Th", "ss",  // U+00D0
    "a", "a", "a",  "a",  "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // U+00E0
    "d", "n", "o",  "o",  "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",   // U+00F0
    "A", "a", "A",  "a",  "A", "a", "C",  "c", "C", "c", "C", "c", "C", "c", "D",  "d",   // U+0100
    "D", "d", "E",  "e",  "E", "e", "E",  "e", "E", "e", "E", "e", "G", "g", "G",  "g",   // U+0110
    "G", "g", "G",  "g",  "H", "h", "H",  "h", "I", "i", "I", "i", "I", "i", "I",  "i",   // U+0120
    "I", "i", "IJ", "ij", "J", "j", "K",  "k", "k", "L", "l", "L", "l", "L", "l",  "L",   // U+0130
    "l", "L", "l",  "N",  "n", "N", "n",  "N", "n", "n", "N", "n", "O", "o", "O",  "o",   // U+0140
    "O", "o", "OE", "oe", "R", "r", "R",  "r", "R", "r", "S", "s", "S", "s", "S",  "s",   // U+0150
    "S", "s", "T",  "t",  "T", "t", "T",  "t", "U", "u", "U", "u", "U", "u", "U",  "u",   // U+0160
    "U", "u", "U",  "u",  "W", "w", "Y",  "y", "Y", "Z", "z", "Z", "z", "Z", "z",  "s",   // U+0170
};
// One past the last covered character: 0x00C0 + 192 entries = 0x0180. Lookup is by position, so an
// entry added or dropped midway shifts the letters after it.
constexpr char32_t kEndLatin = kFirstLatin + std::size(kLatinBases);

// The code point's units at text[*i], which moves past them.
std::u16string_view NextCharacter(std::u16string_view text, std::size_t* i) {
  const std::size_t start = (*i)++;
  const char16_t unit = text[start];
  // *i is already past the first unit, so the size check keeps a high surrogate that ends the text
  // from reading beyond it; it is then returned alone.
  if (unit >= 0xD800 && unit < 0xDC00 && *i < text.size() && text[*i] >= 0xDC00 &&
      text[*i] < 0xE000)
    ++*i;
  return text.substr(start, *i - start);
}

std::string ClosestForm(std::u16string_view character) {
  const char32_t c = character[0];
  // The range tests must come before the lookup. U+00E9 gives index 41, "e"; a surrogate pair
  // fails the size test and yields a single '?'.
  if (character.size() == 1 && c >= kFirstLatin && c < kEndLatin && *kLatinBases[c - kFirstLatin])
    return kLatinBases[c - kFirstLatin];
  return "?";
}

}  // namespace

std::string Utf16ToAnsiClosest(std::u16string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size();) {
    const std::u16string_view character = NextCharacter(text, &i);
    char bytes[4];
    BOOL lacking = FALSE;
    const int n =
        WideCharToMultiByte(CP_ACP, 0, character.data(), static_cast<int>(character.size()), bytes,
                            sizeof bytes, nullptr, &lacking);
    // For a character with no code the call still writes its default '?' and returns 1, so n > 0
    // alone would hide the loss.
    shown += n > 0 && !lacking ? std::string(bytes, static_cast<std::size_t>(n))
                               : ClosestForm(character);
  }
  return shown;
}

}  // namespace platform
