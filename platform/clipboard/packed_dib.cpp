// Checking a packed DIB's header against the size of its block.
#include "platform/clipboard/packed_dib.h"

#include <cstdint>
#include <cstring>

#include "platform/gdi/gdi.h"

namespace platform::clipboard {

// Walks the layout the header implies (header, masks, colour table, rows) in 64-bit sums, and
// accepts it only when the last row still ends inside the block. `offset` is written on success
// alone.
bool PackedDibRowsAt(const std::vector<BYTE>& dib, std::size_t* offset) {
  BITMAPINFOHEADER h;
  if (dib.size() < sizeof h) return false;
  std::memcpy(&h, dib.data(), sizeof h);
  if (h.biSize < sizeof h || h.biWidth < 1 || h.biHeight == 0 || h.biHeight == INT32_MIN ||
      h.biBitCount == 0 || h.biBitCount > 32)
    return false;
  // Masks follow a 40-byte header; later headers hold them.
  const std::uint64_t masks = h.biCompression == BI_BITFIELDS && h.biSize == sizeof h ? 12 : 0;
  const std::uint64_t entries =
      h.biBitCount <= 8 && h.biClrUsed == 0 ? std::uint64_t{1} << h.biBitCount : h.biClrUsed;
  const std::uint64_t start = std::uint64_t{h.biSize} + masks + entries * sizeof(RGBQUAD);
  // Rows are padded to 4 bytes: 3 pixels of 24 bits give (72 + 31) / 32 * 4 = 12. Width and depth
  // of at least 1 keep the divisor below above zero.
  const std::uint64_t stride =
      (std::uint64_t{static_cast<std::uint32_t>(h.biWidth)} * h.biBitCount + 31) / 32 * 4;
  const std::uint64_t rows = h.biHeight < 0 ? -std::int64_t{h.biHeight} : h.biHeight;
  if (start > dib.size() || rows > (dib.size() - start) / stride) return false;
  *offset = static_cast<std::size_t>(start);
  return true;
}

}  // namespace platform::clipboard
