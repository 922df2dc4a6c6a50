// CF_BITMAP's keeping: a bitmap handle, read as and made from a packed DIB (a header, its masks
// and colour table, then the rows), the form CF_DIB blocks have.
#include <cstring>

#include "platform/clipboard/keeping.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/packed_dib.h"
#include "platform/gdi/surface.h"

namespace platform::clipboard {
namespace {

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

// The block comes from any program: what the graphics layer reads of it is checked first.
ClipboardHandle MakeBitmap(const std::vector<BYTE>& block) {
  PackedDib dib;
  if (!ReadPackedDib(block.data(), block.size(), &dib)) return nullptr;
  HDC screen = CreateScreenDC();
  const HBITMAP bitmap =
      CreateDIBitmap(screen, &dib.info->bmiHeader, CBM_INIT, dib.bits, dib.info, DIB_RGB_COLORS);
  DeleteDC(screen);
  return bitmap;
}

}  // namespace

const Keeping& BitmapKeeping() {
  static const Keeping keeping = {AdoptBitmap, ReleaseBitmap, ReadBitmap, MakeBitmap};
  return keeping;
}

}  // namespace platform::clipboard
