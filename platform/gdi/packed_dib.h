// A packed DIB: a bitmap header (40 bytes or one of the longer versions), its colour masks and
// colour table, then the rows, all in one block, as CF_DIB blocks and BMP files after their file
// header hold it. Such blocks come from any program, so the reader trusts nothing in them.
#pragma once

#include <cstddef>

#include "platform/gdi/gdi.h"

namespace platform {

struct PackedDib {
  const BITMAPINFO* info = nullptr;  // the header, followed by the masks and the colour table
  const BYTE* bits = nullptr;        // the first row as stored (the bottom one unless top-down)
  int width = 0;
  int height = 0;                    // rows, positive
  DWORD tableEntries = 0;            // colour-table entries the block holds
  const RGBQUAD* colours = nullptr;  // the table, null when it has no entries
};

// Where the parts of the block lie. False, with nothing read beyond the header, for a block
// shorter than what its header claims (header, masks, table and every row), a header size below
// 40 or beyond the block, a size of no pixels or more than the graphics layer makes, or a bit
// count and compression the graphics layer cannot read (1, 4, 8, 24 bits BI_RGB; 16 and 32
// bits BI_RGB or BI_BITFIELDS). A 40-byte header (up to 51 bytes) is followed by its three
// masks; longer headers hold them.
bool ReadPackedDib(const BYTE* block, std::size_t size, PackedDib* dib);

}  // namespace platform
