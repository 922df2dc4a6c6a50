// The rows of the clipboard's table of formats.
#include "platform/clipboard/formats.h"

#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/text_formats.h"

namespace platform::clipboard {

const std::vector<ClipboardFormat>& FormatTable() {
  // Text travels as CF_UNICODETEXT; CF_TEXT reaches other programs through it. STRING is
  // Latin-1 and cannot carry most text, so it is only read, from programs that offer nothing
  // better.
  static const std::vector<ClipboardFormat> table = {
      {CF_TEXT, false, CF_UNICODETEXT, AnsiBlockFromUnicode, {}},
      {CF_UNICODETEXT,
       false,
       CF_TEXT,
       UnicodeBlockFromAnsi,
       {{"UTF8_STRING", true, Utf8FromUnicodeBlock, UnicodeBlockFromUtf8},
        {"text/plain;charset=utf-8", true, Utf8FromUnicodeBlock, UnicodeBlockFromUtf8},
        {"STRING", false, nullptr, UnicodeBlockFromLatin1}}},
      {CF_DIB, false, 0, nullptr, {}},
      {CF_BITMAP, true, 0, nullptr, {}},
  };
  return table;
}

const ClipboardFormat* FindFormat(UINT format) {
  for (const ClipboardFormat& row : FormatTable()) {
    if (row.format == format) return &row;
  }
  return nullptr;
}

}  // namespace platform::clipboard
