// The clipboard's text formats: CF_TEXT in the ANSI code page, CF_UNICODETEXT in UTF-16.
#include "platform/clipboard/text_formats.h"

#include <cstring>

#include "platform/clipboard/clipboard.h"
#include "platform/text/codepage.h"

namespace platform::clipboard {

std::u16string UnicodeTextOf(const std::vector<BYTE>& block) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < block.size(); i += 2) {
    char16_t unit;
    std::memcpy(&unit, &block[i], 2);
    if (unit == 0) break;
    text.push_back(unit);
  }
  return text;
}

std::string AnsiTextOf(const std::vector<BYTE>& block) {
  std::string text;
  for (BYTE b : block) {
    if (b == 0) break;
    text.push_back(static_cast<char>(b));
  }
  return text;
}

std::vector<BYTE> UnicodeTextBlock(const std::u16string& text) {
  std::vector<BYTE> block((text.size() + 1) * 2);
  std::memcpy(block.data(), text.data(), text.size() * 2);
  return block;
}

std::vector<BYTE> AnsiTextBlock(const std::string& text) {
  std::vector<BYTE> block(text.begin(), text.end());
  block.push_back(0);
  return block;
}

bool ConvertTextBlock(UINT format, const std::vector<BYTE>& from, std::vector<BYTE>* to) {
  if (format == CF_TEXT) {
    *to = AnsiTextBlock(Utf16ToAnsi(UnicodeTextOf(from)));
    return true;
  }
  if (format == CF_UNICODETEXT) {
    *to = UnicodeTextBlock(AnsiToUtf16(AnsiTextOf(from)));
    return true;
  }
  return false;
}

UINT PartnerTextFormat(UINT format) {
  if (format == CF_TEXT) return CF_UNICODETEXT;
  if (format == CF_UNICODETEXT) return CF_TEXT;
  return 0;
}

}  // namespace platform::clipboard
