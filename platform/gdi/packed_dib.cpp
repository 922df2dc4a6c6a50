// Checking a packed DIB against its own length before any of its rows is touched.
#include "platform/gdi/packed_dib.h"

#include <cstdint>
#include <cstring>

#include "platform/gdi/objects.h"

namespace platform {
namespace {

// Checks a block's header and works out where its masks, colour table and rows lie. The header's
// fields are range-checked first, then used in 64-bit arithmetic whose result is compared with the
// block's length. The output record is written only after the last check, so a refused block
// leaves it unchanged.
bool ReadableFormat(const BITMAPINFOHEADER& h) {
  switch (h.biBitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
      return h.biCompression == BI_RGB;
    case 16:
    case 32:
      return h.biCompression == BI_RGB || h.biCompression == BI_BITFIELDS;
    default:
      return false;
  }
}

// Headers from version 2 on (52 bytes and more) end with the masks themselves.
constexpr DWORD kHeaderWithMasks = 52;
constexpr std::uint64_t kMaskBytes = 12;

}  // namespace

bool ReadPackedDib(const BYTE* block, std::size_t size, PackedDib* dib) {
  BITMAPINFOHEADER h;
  if (!block || size < sizeof h) return false;
  // Copied out, since a byte pointer promises no alignment.
  std::memcpy(&h, block, sizeof h);
  if (h.biSize < sizeof h || h.biSize > size || h.biWidth < 1 || h.biHeight == 0 ||
      h.biHeight == INT32_MIN || !ReadableFormat(h))
    return false;
  const std::uint64_t width = static_cast<std::uint32_t>(h.biWidth);
  const std::uint64_t rows = h.biHeight < 0 ? -std::int64_t{h.biHeight} : h.biHeight;
  if (width * rows > static_cast<std::uint64_t>(gdi::kMaxBitmapPixels)) return false;
  const std::uint64_t masks =
      h.biCompression == BI_BITFIELDS && h.biSize < kHeaderWithMasks ? kMaskBytes : 0;
  // With 4 bits and biClrUsed 0 the table has 16 entries; above 8 bits biClrUsed is taken as it
  // stands.
  const std::uint64_t entries =
      h.biBitCount <= 8 && h.biClrUsed == 0 ? std::uint64_t{1} << h.biBitCount : h.biClrUsed;
  const std::uint64_t start = std::uint64_t{h.biSize} + masks + entries * sizeof(RGBQUAD);
  const std::uint64_t stride = (width * h.biBitCount + 31) / 32 * 4;
  // Testing start first keeps size - start from wrapping. Three 24-bit pixels give a stride of 12,
  // so two rows after a bare 40-byte header need 64 bytes.
  if (start > size || rows > (size - start) / stride) return false;
  dib->info = reinterpret_cast<const BITMAPINFO*>(block);
  dib->bits = block + start;
  dib->width = static_cast<int>(width);
  dib->height = static_cast<int>(rows);
  dib->tableEntries = static_cast<DWORD>(entries);
  dib->colours = entries ? reinterpret_cast<const RGBQUAD*>(block + h.biSize + masks) : nullptr;
  return true;
}

}  // namespace platform
