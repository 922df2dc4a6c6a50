// CF_BITMAP's keeping: a bitmap handle, read as and made from a packed DIB (a header, its masks
// and colour table, then the rows), the form CF_DIB blocks have.
#include <cstdint>
#include <cstring>

#include "platform/clipboard/keeping.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"

namespace platform::clipboard {
namespace {

// Where a packed DIB's rows start, and that the whole of them is in the block; false for
// what cannot be a DIB. The block comes from any program, so nothing is taken on trust: what
// the graphics layer reads of the header, masks, table and rows must lie inside it.
bool RowsOf(const std::vector<BYTE>& dib, std::size_t* offset) {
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
  const std::uint64_t stride =
      (std::uint64_t{static_cast<std::uint32_t>(h.biWidth)} * h.biBitCount + 31) / 32 * 4;
  const std::uint64_t rows = h.biHeight < 0 ? -std::int64_t{h.biHeight} : h.biHeight;
  if (start > dib.size() || rows > (dib.size() - start) / stride) return false;
  *offset = static_cast<std::size_t>(start);
  return true;
}

bool AdoptBitmap(ClipboardHandle data) {
  const HBITMAP bitmap = data;
  return bitmap && GetObjectType(bitmap) == OBJ_BITMAP;
}

void ReleaseBitmap(ClipboardHandle data) {
  DeleteObject(static_cast<HBITMAP>(data));
}

// 32 bits per pixel, bottom-up, without a colour table: every bitmap reads back exactly so.
bool ReadBitmap(ClipboardHandle data, std::vector<BYTE>* dib) {
  const HBITMAP bitmap = data;
  BITMAP size;
  if (GetObject(bitmap, sizeof size, &size) == 0 || size.bmWidth < 1 || size.bmHeight < 1)
    return false;
  BITMAPINFO info;
  BITMAPINFOHEADER& h = info.bmiHeader;
  h.biWidth = size.bmWidth;
  h.biHeight = size.bmHeight;
  h.biBitCount = 32;
  h.biCompression = BI_RGB;
  h.biSizeImage = static_cast<DWORD>(size.bmWidth) * 4 * size.bmHeight;
  dib->assign(sizeof h + h.biSizeImage, 0);
  HDC screen = CreateScreenDC();
  const int lines =
      GetDIBits(screen, bitmap, 0, size.bmHeight, dib->data() + sizeof h, &info, DIB_RGB_COLORS);
  DeleteDC(screen);
  std::memcpy(dib->data(), &h, sizeof h);
  return lines == size.bmHeight;
}

ClipboardHandle MakeBitmap(const std::vector<BYTE>& dib) {
  std::size_t rows = 0;
  if (!RowsOf(dib, &rows)) return nullptr;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
  HDC screen = CreateScreenDC();
  const HBITMAP bitmap =
      CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, dib.data() + rows, info, DIB_RGB_COLORS);
  DeleteDC(screen);
  return bitmap;
}

}  // namespace

const Keeping& BitmapKeeping() {
  static const Keeping keeping = {AdoptBitmap, ReleaseBitmap, ReadBitmap, MakeBitmap};
  return keeping;
}

}  // namespace platform::clipboard
