// The clipboard's text formats and their conversions (internal to platform/clipboard).
//
// Blocks from programs are not trusted to be terminated: text ends at the first zero or at
// the end of the block, whichever comes first.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::clipboard {

std::u16string UnicodeTextOf(const std::vector<BYTE>& block);
std::string AnsiTextOf(const std::vector<BYTE>& block);
// Terminated blocks for CF_UNICODETEXT and CF_TEXT.
std::vector<BYTE> UnicodeTextBlock(const std::u16string& text);
std::vector<BYTE> AnsiTextBlock(const std::string& text);

// CF_TEXT from CF_UNICODETEXT and the other way round; false when `format` is neither.
bool ConvertTextBlock(UINT format, const std::vector<BYTE>& from, std::vector<BYTE>* to);
// The other text format of a text format, 0 for other formats.
UINT PartnerTextFormat(UINT format);

}  // namespace platform::clipboard
