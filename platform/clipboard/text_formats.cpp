// The clipboard's text formats: CF_TEXT in the ANSI code page, CF_UNICODETEXT in UTF-16.
#include "platform/clipboard/text_formats.h"

#include <cstring>
#include <string>

#include "platform/text/codepage.h"

namespace platform::clipboard {
namespace {

// Converts UTF-16 blocks to and from ANSI, UTF-8 and Latin-1 bytes, with a string as the step
// between. Blocks are read through the two helpers that stop at a zero or at the end, and UTF-16
// blocks are built by one helper that adds the terminator. UTF-8 and Latin-1 output gets none.
std::u16string UnicodeTextOf(const std::vector<BYTE>& block) {
  std::u16string text;
  // An odd last byte is ignored: 5 bytes give at most 2 units, and an empty block gives none.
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
  // The vector starts zeroed, so the unit left uncopied is the terminator: two units of text make
  // 6 bytes, the last 2 zero.
  std::vector<BYTE> block((text.size() + 1) * 2);
  std::memcpy(block.data(), text.data(), text.size() * 2);
  return block;
}

}  // namespace

bool AnsiBlockFromUnicode(const std::vector<BYTE>& unicode, std::vector<BYTE>* ansi) {
  const std::string text = Utf16ToAnsi(UnicodeTextOf(unicode));
  ansi->assign(text.begin(), text.end());
  ansi->push_back(0);
  return true;
}

bool UnicodeBlockFromAnsi(const std::vector<BYTE>& ansi, std::vector<BYTE>* unicode) {
  *unicode = UnicodeTextBlock(AnsiToUtf16(AnsiTextOf(ansi)));
  return true;
}

bool Utf8FromUnicodeBlock(const std::vector<BYTE>& unicode, std::vector<BYTE>* utf8) {
  const std::string text = Utf16ToUtf8(UnicodeTextOf(unicode));
  utf8->assign(text.begin(), text.end());
  return true;
}

// The other program's bytes are taken whole: UTF-8 text has no zero byte of its own.
bool UnicodeBlockFromUtf8(const std::vector<BYTE>& utf8, std::vector<BYTE>* unicode) {
  *unicode = UnicodeTextBlock(Utf8ToUtf16(std::string(utf8.begin(), utf8.end())));
  return true;
}

bool Latin1FromUnicodeBlock(const std::vector<BYTE>& unicode, std::vector<BYTE>* latin1) {
  latin1->clear();
  // Works by UTF-16 unit, so a character stored as a surrogate pair becomes two '?'.
  for (char16_t unit : UnicodeTextOf(unicode))
    latin1->push_back(unit <= 0xFF ? static_cast<BYTE>(unit) : BYTE{'?'});
  return true;
}

bool UnicodeBlockFromLatin1(const std::vector<BYTE>& latin1, std::vector<BYTE>* unicode) {
  *unicode = UnicodeTextBlock(std::u16string(latin1.begin(), latin1.end()));
  return true;
}

}  // namespace platform::clipboard
