// Quoting what was read for a message.
#include "tools/script/quoted.h"

#include <cstdio>

namespace {

// The length of the well-formed UTF-8 character at the start of `text` (no overlong forms,
// no surrogates, nothing above U+10FFFF), 0 when there is none.
std::size_t CharacterLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Reads the first byte unchecked, so `text` must not be empty.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F would
    // be a surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // F0 likewise needs at least 90 to avoid an overlong form, and F4 at most 8F to stay within
    // U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size test comes first, so a character cut off at the end of the text gives 0 without
  // reading past it.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

void AppendEscaped(unsigned char c, std::string* out) {
  switch (c) {
    case '"':
      *out += "\\\"";
      return;
    case '\\':
      *out += "\\\\";
      return;
    case '\t':
      *out += "\\t";
      return;
    case '\n':
      *out += "\\n";
      return;
    case '\r':
      *out += "\\r";
      return;
  }
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02X", c);
  *out += hex;
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  std::size_t at = 0, characters = 0;
  while (at < text.size() && characters < kQuotedUnits) {
    const std::size_t length = CharacterLength(text.substr(at));
    const unsigned char c = static_cast<unsigned char>(text[at]);
    // C1 controls are well-formed two-byte characters, C2 80 to C2 9F, so the length alone would
    // let them through.
    const bool c1 = length == 2 && c == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
    if (length == 0 || c1 || (length == 1 && (c < 0x20 || c == 0x7F || c == '"' || c == '\\'))) {
      AppendEscaped(c, &out);
      if (c1) AppendEscaped(static_cast<unsigned char>(text[at + 1]), &out);
      // A malformed byte advances by one only, so a valid character right after it is still
      // recognised. C1 takes both its bytes, and C2 85 shows as \xC2\x85.
      at += c1 ? 2 : 1;
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
    // An escaped C1 pair or a malformed byte counts as one character, however long its escape is.
    ++characters;
  }
  if (at < text.size()) {
    out += "...\" (" + std::to_string(text.size()) + " bytes)";
  } else {
    out += '"';
  }
  return out;
}
