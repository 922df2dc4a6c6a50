// UTF-8 <-> UTF-16: the byte ranges of well-formed UTF-8 and surrogate pairing.
#include "platform/text/utf8.h"

#include <cstdint>

#include "platform/text/utf16.h"

namespace platform::text {
namespace {

// The second byte's range depends on the lead byte; it is what rules out overlong forms,
// encoded surrogates and values past U+10FFFF. Later continuation bytes are 0x80..0xBF.
struct LeadRule {
  int continuationBytes;  // 0 for a byte that cannot start a sequence
  std::uint8_t secondLow;
  std::uint8_t secondHigh;
  char32_t initial;  // the lead byte's payload bits
};

// Maps a lead byte to its rule. ED must be tested before the E1..EF range that contains it, or
// encoded surrogates would pass. What falls through to the last return cannot start a sequence:
// 80..BF, C0, C1 and F5..FF.
LeadRule RuleFor(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {1, 0x80, 0xBF, lead & 0x1Fu};
  if (lead == 0xE0) return {2, 0xA0, 0xBF, 0};
  if (lead == 0xED) return {2, 0x80, 0x9F, 0xD};
  if (lead >= 0xE1 && lead <= 0xEF) return {2, 0x80, 0xBF, lead & 0x0Fu};
  if (lead == 0xF0) return {3, 0x90, 0xBF, 0};
  if (lead == 0xF4) return {3, 0x80, 0x8F, 4};
  if (lead >= 0xF1 && lead <= 0xF3) return {3, 0x80, 0xBF, lead & 0x07u};
  return {0, 0, 0, 0};
}

// Values past U+FFFF become a surrogate pair: U+1F600 leaves 0xF600 after the subtraction, whose
// upper bits 0x3D give D83D and whose low ten bits 0x200 give DE00.
void AppendCodePoint(char32_t c, std::u16string* out) {
  if (c < 0x10000) {
    out->push_back(static_cast<char16_t>(c));
    return;
  }
  c -= 0x10000;
  out->push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
  out->push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

}  // namespace

// On a strict failure, whatever was decoded before the bad sequence stays in *out.
bool DecodeUtf8(std::string_view in, bool strict, std::u16string* out) {
  std::size_t i = 0;
  while (i < in.size()) {
    const auto lead = static_cast<std::uint8_t>(in[i]);
    if (lead < 0x80) {
      out->push_back(lead);
      ++i;
      continue;
    }
    const LeadRule rule = RuleFor(lead);
    char32_t c = rule.initial;
    // Counts the lead and the continuation bytes accepted so far, never the byte that failed. That
    // byte is read again as a possible lead, so E3 81 41 gives U+FFFD and then 'A'.
    std::size_t taken = 1;
    bool complete = rule.continuationBytes > 0;
    for (int k = 0; complete && k < rule.continuationBytes; ++k) {
      const std::uint8_t low = k == 0 ? rule.secondLow : 0x80;
      const std::uint8_t high = k == 0 ? rule.secondHigh : 0xBF;
      if (i + taken >= in.size()) {
        complete = false;
        break;
      }
      const auto b = static_cast<std::uint8_t>(in[i + taken]);
      if (b < low || b > high) {
        complete = false;
        break;
      }
      // Each step makes room for six more bits: E3 81 82 goes from 3 to 0xC1 to 0x3042.
      c = (c << 6) | (b & 0x3Fu);
      ++taken;
    }
    if (!complete) {
      if (strict) return false;
      out->push_back(kReplacementCharacter);
    } else {
      AppendCodePoint(c, out);
    }
    i += taken;
  }
  return true;
}

bool EncodeUtf8(std::u16string_view in, bool strict, std::string* out) {
  for (std::size_t i = 0; i < in.size(); ++i) {
    char32_t c = in[i];
    if (IsHighSurrogate(in[i]) && i + 1 < in.size() && IsLowSurrogate(in[i + 1])) {
      // Inverse of AppendCodePoint: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra
      // increment skips the low half.
      c = 0x10000 + ((c - 0xD800) << 10) + (in[i + 1] - 0xDC00);
      ++i;
    } else if (IsSurrogate(in[i])) {
      if (strict) return false;
      c = kReplacementCharacter;
    }
    if (c < 0x80) {
      out->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out->push_back(static_cast<char>(0xC0 | (c >> 6)));
      out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      // Surrogates were paired, replaced or refused above, so this form never encodes one.
      out->push_back(static_cast<char>(0xE0 | (c >> 12)));
      out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out->push_back(static_cast<char>(0xF0 | (c >> 18)));
      out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return true;
}

}  // namespace platform::text
