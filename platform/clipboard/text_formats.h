// The converters of the clipboard's text formats (internal to platform/clipboard).
//
// CF_TEXT is ANSI (CP932) and CF_UNICODETEXT UTF-16, each ended by a zero; other programs
// exchange text as UTF-8 or Latin-1 (STRING) without one. Blocks from programs are not trusted
// to be terminated: their text ends at the first zero or at the end of the block, whichever
// comes first. Each converter has the table's shape (formats.h) and always succeeds.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::clipboard {

bool AnsiBlockFromUnicode(const std::vector<BYTE>& unicode, std::vector<BYTE>* ansi);
bool UnicodeBlockFromAnsi(const std::vector<BYTE>& ansi, std::vector<BYTE>* unicode);
bool Utf8FromUnicodeBlock(const std::vector<BYTE>& unicode, std::vector<BYTE>* utf8);
bool UnicodeBlockFromUtf8(const std::vector<BYTE>& utf8, std::vector<BYTE>* unicode);
// Characters outside Latin-1 become '?'.
bool Latin1FromUnicodeBlock(const std::vector<BYTE>& unicode, std::vector<BYTE>* latin1);
bool UnicodeBlockFromLatin1(const std::vector<BYTE>& latin1, std::vector<BYTE>* unicode);

}  // namespace platform::clipboard
