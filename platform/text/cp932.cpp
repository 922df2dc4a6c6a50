// CP932 <-> UTF-16 through two lookup tables that are filled from glibc iconv on first use.
//
// Asking iconv once per code instead of once per conversion keeps conversions lock-free and
// allocation-free per character (the framework converts every printed line), and gives both
// directions exactly glibc's table, including its choice among duplicate codes (NEC and IBM
// extensions) and its one-way mappings.
#include "platform/text/cp932.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <memory>

#include "platform/text/utf16.h"

namespace platform::text {
namespace {

// No CP932 code is 0xFFFF (0xFF is no lead byte), so it marks "no code" in the encode table;
// U+0000 marks "no character" in the decode table (only the byte 0x00 decodes to it).
constexpr std::uint16_t kNoCode = 0xFFFF;
constexpr char16_t kNoCharacter = 0;

// The desktop's mappings for the single bytes glibc refuses.
struct SpecialByte {
  std::uint8_t byte;
  char16_t character;
};
constexpr std::array<SpecialByte, 5> kSpecialBytes = {
    {{0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3}}};

struct Tables {
  // Indexed by the code: a single byte b at b, a pair at lead * 256 + trail.
  std::array<char16_t, 0x10000> decode{};
  // Indexed by the UTF-16 unit: the code, one byte (< 0x100) or a lead/trail pair.
  std::array<std::uint16_t, 0x10000> encode{};
};

struct IconvCloser {
  void operator()(iconv_t cd) const { iconv_close(cd); }
};
using Iconv = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

Iconv OpenIconv(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  return Iconv(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd);
}

// Converts all of `in` through `cd`; returns the number of output bytes, or -1 when iconv
// refuses the input or leaves part of it.
int ConvertWhole(iconv_t cd, const char* in, std::size_t inBytes, char* out, std::size_t outBytes) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* inPtr = const_cast<char*>(in);
  char* outPtr = out;
  const std::size_t outStart = outBytes;
  if (iconv(cd, &inPtr, &inBytes, &outPtr, &outBytes) == static_cast<std::size_t>(-1)) return -1;
  if (inBytes != 0) return -1;
  return static_cast<int>(outStart - outBytes);
}

// One CP932 code (one or two bytes) to one UTF-16 unit, or kNoCharacter.
char16_t DecodeCode(iconv_t toUtf16, const char* code, std::size_t bytes) {
  unsigned char out[8];
  if (ConvertWhole(toUtf16, code, bytes, reinterpret_cast<char*>(out), sizeof out) != 2) {
    return kNoCharacter;
  }
  return static_cast<char16_t>(out[0] | (out[1] << 8));
}

std::uint16_t EncodeUnit(iconv_t fromUtf16, char16_t unit) {
  const char in[2] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  unsigned char out[8];
  const int n = ConvertWhole(fromUtf16, in, 2, reinterpret_cast<char*>(out), sizeof out);
  if (n == 1) return out[0];
  if (n == 2) return static_cast<std::uint16_t>(out[0] << 8 | out[1]);
  return kNoCode;
}

void FillDecodeTable(iconv_t toUtf16, Tables* t) {
  for (int b = 0; b < 0x100; ++b) {
    if (IsCp932LeadByte(b)) continue;
    const char code = static_cast<char>(b);
    t->decode[b] = DecodeCode(toUtf16, &code, 1);
  }
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsCp932LeadByte(lead)) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (!IsCp932TrailByte(trail)) continue;
      const char code[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      t->decode[lead << 8 | trail] = DecodeCode(toUtf16, code, 2);
    }
  }
}

void FillEncodeTable(iconv_t fromUtf16, Tables* t) {
  for (int u = 0; u < 0x10000; ++u) {
    if (!IsSurrogate(static_cast<char16_t>(u))) {
      t->encode[u] = EncodeUnit(fromUtf16, static_cast<char16_t>(u));
    }
  }
}

std::unique_ptr<Tables> BuildTables() {
  auto t = std::make_unique<Tables>();
  t->encode.fill(kNoCode);
  Iconv toUtf16 = OpenIconv("UTF-16LE", "CP932");
  Iconv fromUtf16 = OpenIconv("CP932", "UTF-16LE");
  if (toUtf16 && fromUtf16) {
    FillDecodeTable(toUtf16.get(), t.get());
    FillEncodeTable(fromUtf16.get(), t.get());
  } else {
    // Without glibc's converter modules only ASCII is known.
    for (int b = 0; b < 0x80; ++b) t->decode[b] = t->encode[b] = static_cast<char16_t>(b);
  }
  for (const SpecialByte& s : kSpecialBytes) {
    t->decode[s.byte] = s.character;
    t->encode[s.character] = s.byte;
  }
  return t;
}

const Tables& TheTables() {
  static const std::unique_ptr<Tables> tables = BuildTables();
  return *tables;
}

}  // namespace

bool DecodeCp932(std::string_view in, bool strict, std::u16string* out) {
  const Tables& t = TheTables();
  std::size_t i = 0;
  while (i < in.size()) {
    const auto b = static_cast<unsigned char>(in[i]);
    const bool lead = IsCp932LeadByte(b);
    const bool paired = lead && i + 1 < in.size() && IsCp932TrailByte(in[i + 1]);
    const unsigned code = paired ? b << 8 | static_cast<unsigned char>(in[i + 1]) : b;
    const char16_t c = t.decode[code];
    const bool valid = (c != kNoCharacter || code == 0) && lead == paired;
    if (!valid && strict) return false;
    out->push_back(valid ? c : kReplacementCharacter);
    i += paired ? 2 : 1;
  }
  return true;
}

bool EncodeCp932(std::u16string_view in, const Cp932EncodeOptions& options, std::string* out) {
  const Tables& t = TheTables();
  bool usedDefault = false;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char16_t u = in[i];
    std::uint16_t code = t.encode[u];
    if (IsHighSurrogate(u) && i + 1 < in.size() && IsLowSurrogate(in[i + 1])) ++i;
    if (code != kNoCode && !options.bestFit && t.decode[code] != u) code = kNoCode;
    if (code == kNoCode) {
      out->append(options.defaultChar);
      usedDefault = true;
    } else if (code < 0x100) {
      out->push_back(static_cast<char>(code));
    } else {
      out->push_back(static_cast<char>(code >> 8));
      out->push_back(static_cast<char>(code & 0xFF));
    }
  }
  return usedDefault;
}

std::size_t Cp932WholeCharacterPrefix(std::string_view bytes, std::size_t limit) {
  std::size_t end = 0;
  while (end < bytes.size()) {
    const std::size_t width = IsCp932LeadByte(bytes[end]) && end + 1 < bytes.size() ? 2 : 1;
    if (end + width > limit) break;
    end += width;
  }
  return end;
}

}  // namespace platform::text
