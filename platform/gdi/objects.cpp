// Graphics objects: bitmaps and DIB sections, brushes, pens, stock objects, GetObject and
// DeleteObject.
#include "platform/gdi/objects.h"

#include <cstring>
#include <new>

#include "platform/gdi/context.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/font.h"
#include "platform/gdi/system_colours.h"

namespace platform::gdi {

// Returns null for a size below 1, a depth other than 8 or 32, too many pixels or lack of memory,
// so callers test one result.
Bitmap* NewBitmap(int width, int height, int bitsPerPixel, bool bottomUp) {
  if (width < 1 || height < 1 || (bitsPerPixel != 8 && bitsPerPixel != 32)) return nullptr;
  // Multiplied in 64 bits because a product such as 65536 x 65536 does not fit an int and could
  // slip past the limit.
  if (static_cast<std::int64_t>(width) * height > kMaxBitmapPixels) return nullptr;
  auto* b = new (std::nothrow) Bitmap;
  if (!b) return nullptr;
  b->width = width;
  b->height = height;
  b->bitsPerPixel = bitsPerPixel;
  b->bottomUp = bottomUp;
  b->stride = DibStride(width, bitsPerPixel);
  try {
    b->storage.assign(static_cast<std::size_t>(b->stride) * height, 0);
  } catch (const std::bad_alloc&) {
    delete b;
    return nullptr;
  }
  // The default table is a grey ramp, entry i being (i, i, i). It is filled for 32-bit bitmaps
  // too, and callers with a table of their own overwrite it.
  for (int i = 0; i < 256; ++i) {
    const BYTE v = static_cast<BYTE>(i);
    b->colours[i] = RGBQUAD{v, v, v, 0};
  }
  return b;
}

// One bitmap, made on the first call and shared from then on; isStock makes DeleteObject leave it
// alone.
Bitmap* DefaultBitmap() {
  static Bitmap* bitmap = [] {
    Bitmap* b = NewBitmap(1, 1, 32, false);
    b->isStock = true;
    return b;
  }();
  return bitmap;
}

namespace {

Brush* NewBrush(UINT style, COLORREF colour, bool stock) {
  auto* b = new Brush;
  b->style = style;
  b->colour = colour & 0xFFFFFF;
  b->isStock = stock;
  return b;
}

Pen* NewPen(int style, int width, COLORREF colour, bool stock) {
  auto* p = new Pen;
  p->style = style;
  p->width = width < 1 ? 1 : width;
  p->colour = colour & 0xFFFFFF;
  p->isStock = stock;
  return p;
}

// A null buffer asks for the size. Otherwise the smaller of the two sizes is copied, so a short
// buffer receives a truncated record, and a zero or negative size yields 0.
int CopyOut(const void* record, int recordSize, int size, void* buffer) {
  if (!buffer) return recordSize;
  const int n = size < recordSize ? size : recordSize;
  if (n <= 0) return 0;
  std::memcpy(buffer, record, static_cast<std::size_t>(n));
  return n;
}

int BitmapObjectInfo(Bitmap& b, int size, void* buffer) {
  DIBSECTION d;
  d.dsBm.bmWidth = b.width;
  d.dsBm.bmHeight = b.height;
  d.dsBm.bmWidthBytes = b.stride;
  d.dsBm.bmBitsPixel = static_cast<WORD>(b.bitsPerPixel);
  d.dsBm.bmBits = b.isSection ? b.Memory() : nullptr;
  // The longer record is given only for a section and only when the caller's size has room for it.
  // A size query with a null buffer and size 0 therefore reports sizeof(BITMAP), even for a
  // section.
  if (b.isSection && size >= static_cast<int>(sizeof(DIBSECTION))) {
    d.dsBmih = InfoHeaderOf(b);
    return CopyOut(&d, sizeof(DIBSECTION), size, buffer);
  }
  return CopyOut(&d.dsBm, sizeof(BITMAP), size, buffer);
}

}  // namespace
}  // namespace platform::gdi

namespace platform {

using namespace gdi;

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, HANDLE section,
                         DWORD offset) {
  // Cleared before any check, so that every failure leaves the caller with a null pointer.
  if (ppvBits) *ppvBits = nullptr;
  if (!pbmi || usage != DIB_RGB_COLORS || section || offset) return nullptr;
  const BITMAPINFOHEADER& h = pbmi->bmiHeader;
  if (h.biCompression != BI_RGB || (h.biBitCount != 8 && h.biBitCount != 32)) return nullptr;
  // INT32_MIN has no positive counterpart, so negating it below would overflow.
  if (h.biHeight == 0 || h.biHeight == INT32_MIN || h.biPlanes != 1) return nullptr;
  // The sign of biHeight becomes the row order: -480 gives 480 top-down rows, 480 gives 480
  // bottom-up rows.
  Bitmap* b =
      NewBitmap(h.biWidth, h.biHeight < 0 ? -h.biHeight : h.biHeight, h.biBitCount, h.biHeight > 0);
  if (!b) return nullptr;
  b->isSection = true;
  if (b->bitsPerPixel == 8) ReadColourTable(pbmi, &b->colours);
  if (ppvBits) *ppvBits = b->Memory();
  return b;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int cx, int cy) {
  const Bitmap* model = dc && !dc->isSurface ? dc->bitmap : nullptr;
  if (model && model->bitsPerPixel == 8 && !model->isStock) {
    Bitmap* b = NewBitmap(cx, cy, 8, false);
    if (b) b->colours = model->colours;
    return b;
  }
  return NewBitmap(cx, cy, 32, false);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits) {
  if (planes != 1) return nullptr;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
    return nullptr;
  Bitmap* b = NewBitmap(width, height, bitCount == 8 ? 8 : 32, false);
  // Covers both a failed allocation (null) and absent data, where the zeroed bitmap is already the
  // black result.
  if (!b || !bits) return b;
  // Device rows are padded to 2 bytes; read them as a top-down DIB of that layout.
  const int rowBytes =
      static_cast<int>(((static_cast<std::int64_t>(width) * bitCount + 15) / 16) * 2);
  // For example, 3 pixels of 24 bits are 72 bits, and (72 + 15) / 16 * 2 gives rows of 10 bytes.
  FillFromRows(b, static_cast<const BYTE*>(bits), rowBytes, static_cast<int>(bitCount));
  return b;
}

HBITMAP CopyImage(HBITMAP image, UINT type, int cx, int cy, UINT flags) {
  Bitmap* source = AsBitmap(image);
  if (!source || type != IMAGE_BITMAP || cx < 0 || cy < 0) return nullptr;
  // Each zero dimension falls back to the source's on its own, so cx = 0 with cy = 50 keeps the
  // width and changes only the height.
  const int width = cx ? cx : source->width;
  const int height = cy ? cy : source->height;
  Bitmap* copy = NewBitmap(width, height, source->bitsPerPixel, source->bottomUp);
  if (!copy) return nullptr;
  copy->colours = source->colours;
  copy->isSection = source->isSection || (flags & LR_CREATEDIBSECTION);
  CopyScaled(*source, copy);
  // Deleted only after the pixels are copied. The result is ignored: an original still selected
  // into a context survives, and the copy is returned all the same.
  if (flags & LR_COPYDELETEORG) DeleteObject(image);
  return copy;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  return NewBrush(BS_SOLID, colour, false);
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  if (style < PS_SOLID || style > PS_NULL) return nullptr;
  return NewPen(style, width, colour, false);
}

// The tables are built once, on the first call. Pens are indexed from WHITE_PEN, so index 7 reads
// pens[1], the black pen; whatever is neither brush nor pen goes to StockFont.
HGDIOBJ GetStockObject(int index) {
  static Brush* const brushes[] = {
      NewBrush(BS_SOLID, RGB(255, 255, 255), true), NewBrush(BS_SOLID, RGB(192, 192, 192), true),
      NewBrush(BS_SOLID, RGB(128, 128, 128), true), NewBrush(BS_SOLID, RGB(64, 64, 64), true),
      NewBrush(BS_SOLID, RGB(0, 0, 0), true),       NewBrush(BS_NULL, 0, true)};
  static Pen* const pens[] = {NewPen(PS_SOLID, 1, RGB(255, 255, 255), true),
                              NewPen(PS_SOLID, 1, RGB(0, 0, 0), true), NewPen(PS_NULL, 1, 0, true)};
  if (index >= WHITE_BRUSH && index <= NULL_BRUSH) return brushes[index];
  if (index >= WHITE_PEN && index <= NULL_PEN) return pens[index - WHITE_PEN];
  return StockFont(index);
}

DWORD GetObjectType(HGDIOBJ h) {
  return IsObject(h) ? h->objectType : 0;
}

int GetObject(HGDIOBJ h, int size, void* buffer) {
  if (Bitmap* b = AsBitmap(h)) return BitmapObjectInfo(*b, size, buffer);
  if (Brush* b = AsBrush(h)) {
    const LOGBRUSH lb{b->style, b->colour, 0};
    return CopyOut(&lb, sizeof lb, size, buffer);
  }
  if (Pen* p = AsPen(h)) {
    const LOGPEN lp{static_cast<UINT>(p->style), POINT{p->width, 0}, p->colour};
    return CopyOut(&lp, sizeof lp, size, buffer);
  }
  if (Font* f = AsFont(h)) return CopyOut(&f->logFont, sizeof(LOGFONT), size, buffer);
  return 0;
}

// Each case casts to the concrete record before deleting, because GdiObject's destructor is
// protected and not virtual.
BOOL DeleteObject(HGDIOBJ h) {
  if (!IsObject(h)) return FALSE;
  switch (h->objectType) {
    case OBJ_BITMAP: {
      auto* b = static_cast<Bitmap*>(h);
      if (b->isStock) return TRUE;
      // A context still refers to this bitmap, so it must be deselected first.
      if (b->selectedInto) return FALSE;
      delete b;
      return TRUE;
    }
    case OBJ_BRUSH: {
      auto* b = static_cast<Brush*>(h);
      if (!b->isStock) delete b;
      return TRUE;
    }
    case OBJ_PEN: {
      auto* p = static_cast<Pen*>(h);
      if (!p->isStock) delete p;
      return TRUE;
    }
    case OBJ_FONT: {
      auto* f = static_cast<Font*>(h);
      if (!f->isStock) delete f;
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace platform
