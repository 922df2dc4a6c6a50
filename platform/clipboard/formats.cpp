// The rows of the clipboard's table of formats.
#include "platform/clipboard/formats.h"

#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/picture_formats.h"
#include "platform/clipboard/text_formats.h"

namespace platform::clipboard {
namespace {

bool SameBytes(const std::vector<BYTE>& from, std::vector<BYTE>* to) {
  *to = from;
  return true;
}

}  // namespace

const std::vector<ClipboardFormat>& FormatTable() {
  // Text travels as CF_UNICODETEXT; CF_TEXT reaches other programs through it. STRING is
  // Latin-1 and cannot carry most text, so it comes last: it is read only from programs that
  // offer nothing better, and offered for those that know nothing else.
  //
  // A bitmap's bytes are a DIB, so CF_DIB and CF_BITMAP are made from each other by copying
  // them, and a bitmap reaches other programs as its DIB. PNG comes first: it is what image
  // programs look for, and it is small.
  //
  // Never destroyed, like the clipboard it describes.
  static const std::vector<ClipboardFormat>& table = *new std::vector<ClipboardFormat>{
      {CF_TEXT, &BlockKeeping(), CF_UNICODETEXT, AnsiBlockFromUnicode, {}},
      {CF_UNICODETEXT,
       &BlockKeeping(),
       CF_TEXT,
       UnicodeBlockFromAnsi,
       {{"UTF8_STRING", true, Utf8FromUnicodeBlock, UnicodeBlockFromUtf8},
        {"text/plain;charset=utf-8", true, Utf8FromUnicodeBlock, UnicodeBlockFromUtf8},
        {"STRING", true, Latin1FromUnicodeBlock, UnicodeBlockFromLatin1}}},
      {CF_DIB,
       &BlockKeeping(),
       CF_BITMAP,
       SameBytes,
       {{"image/png", true, PngFileFromDib, DibFromPictureFile},
        {"image/bmp", true, BmpFileFromDib, DibFromPictureFile}}},
      {CF_BITMAP, &BitmapKeeping(), CF_DIB, SameBytes, {}},
  };
  return table;
}

const ClipboardFormat* FindFormat(UINT format) {
  for (const ClipboardFormat& row : FormatTable()) {
    if (row.format == format) return &row;
  }
  return nullptr;
}

const Keeping& KeepingOf(UINT format) {
  const ClipboardFormat* row = FindFormat(format);
  return row ? *row->keeping : BlockKeeping();
}

}  // namespace platform::clipboard
