// Reading and writing device-independent bitmap rows, and the calls built on them:
// CreateDIBitmap, GetDIBits, SetDIBits, StretchDIBits and the colour-table calls.
#include "platform/gdi/dib.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/gdi/context.h"
#include "platform/gdi/pixel_format.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/transfer.h"

namespace platform::gdi {
namespace {

// Turns DIB headers and rows into temporary top-down bitmaps, and writes bitmaps out as DIB rows.
// On the way in, ReadLayout checks the header, DecodeRows builds an 8-bit or 32-bit bitmap from
// the rows, and PlaceRows or StretchBlt copies that to the target. A layout read from a header
// points at the colour table inside the caller's BITMAPINFO, so that memory must stay valid until
// decoding ends. Row order is handled twice: DecodeRows flips the rows within a block, while
// PlaceRows decides where in the target the block lands.
const RGBQUAD* TableOf(const BITMAPINFO* info) {
  return reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(info) +
                                          info->bmiHeader.biSize);
}

// A channel of a bit-field pixel scaled to 0..255.
BYTE Channel(std::uint32_t pixel, std::uint32_t mask) {
  // An absent channel reads as 0; going on would make max 0 and divide by it.
  if (!mask) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const std::uint32_t v = (pixel & mask) >> shift;
  // Shifting a 32-bit value by 32 is undefined, so a mask of all 32 bits gets its maximum
  // directly.
  const std::uint32_t max = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
  // Adding half of max rounds to the nearest value: 16 of 31 gives (4080 + 15) / 31 = 132, and 31
  // gives 255. The product needs 64 bits when the mask is wide.
  return static_cast<BYTE>((static_cast<std::uint64_t>(v) * 255 + max / 2) / max);
}

// One DIB row of `width` pixels to colour words.
void DecodeRow(const DibLayout& l, const BYTE* in, std::uint32_t* out) {
  const auto entry = [&](int index) {
    // Pixels may hold an index past a shortened table; those become black instead of reading
    // beyond its end.
    return index < l.colourCount ? QuadToPixel(l.colours[index]) : 0u;
  };
  for (int x = 0; x < l.width; ++x) {
    switch (l.bitCount) {
      case 1:
        // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
        out[x] = entry((in[x >> 3] >> (7 - (x & 7))) & 1);
        break;
      case 4:
        // Even pixels sit in the high half of the byte, so x = 3 is the low half of byte 1.
        out[x] = entry((in[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F);
        break;
      case 8:
        out[x] = entry(in[x]);
        break;
      case 16: {
        const std::uint32_t p = in[2 * x] | (in[2 * x + 1] << 8);
        out[x] =
            (Channel(p, l.masks[0]) << 16) | (Channel(p, l.masks[1]) << 8) | Channel(p, l.masks[2]);
        break;
      }
      case 24:
        // The bytes lie in blue, green, red order, while a colour word has red in bits 16 to 23.
        out[x] = (in[3 * x + 2] << 16) | (in[3 * x + 1] << 8) | in[3 * x];
        break;
      default: {
        std::uint32_t p;
        // Copying avoids a 32-bit read through a pointer that may not be aligned.
        std::memcpy(&p, in + 4 * x, 4);
        // With the usual masks the pixel already is a colour word once its top byte is cleared;
        // other masks need each channel scaled.
        out[x] = l.masks[0] == 0xFF0000 && l.masks[1] == 0xFF00 && l.masks[2] == 0xFF
                     ? p & 0xFFFFFF
                     : (Channel(p, l.masks[0]) << 16) | (Channel(p, l.masks[1]) << 8) |
                           Channel(p, l.masks[2]);
      }
    }
  }
}

// Writes rows of a bitmap in an 8-, 24- or 32-bit DIB layout.
void EncodeRow(const Bitmap& b, int y, int bitCount, BYTE* out) {
  auto& bitmap = const_cast<Bitmap&>(b);
  if (bitCount == 8) {
    // Copies indices, so the source must be an 8-bit bitmap; GetDIBits checks this before calling.
    std::memcpy(out, bitmap.Row(y), b.width);
    return;
  }
  std::vector<std::uint32_t> colours(b.width);
  if (b.bitsPerPixel == 32) {
    std::memcpy(colours.data(), bitmap.Row32(y), static_cast<std::size_t>(b.width) * 4);
  } else {
    RowToColours(b, bitmap.Row(y), b.width, colours.data());
  }
  if (bitCount == 32) {
    std::memcpy(out, colours.data(), colours.size() * 4);
    return;
  }
  for (int x = 0; x < b.width; ++x) {
    // Blue goes first, the reverse of what DecodeRow does for 24 bits.
    out[3 * x] = static_cast<BYTE>(colours[x]);
    out[3 * x + 1] = static_cast<BYTE>(colours[x] >> 8);
    out[3 * x + 2] = static_cast<BYTE>(colours[x] >> 16);
  }
}

// Places a top-down bitmap of DIB rows starting at DIB scan line `start` into `target`.
void PlaceRows(Bitmap& target, const DibLayout& layout, int start, Bitmap& rows) {
  const int top = layout.bottomUp ? target.height - start - rows.height : start;
  TransferBlock(target, RECT{0, 0, target.width, target.height}, 0, top, rows.width, rows.height,
                rows, 0, 0, RopCode(SRCCOPY), 0);
}

void CopyColourTable(const DibLayout& l, ColourTable* table) {
  // Clearing first leaves entries past colourCount black, and the whole table black for layouts
  // without colours.
  table->fill(RGBQUAD{});
  if (l.colours) std::copy_n(l.colours, l.colourCount, table->begin());
}

}  // namespace

bool ReadLayout(const BITMAPINFO* info, DibLayout* l) {
  if (!info) return false;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  // INT32_MIN is refused because it has no positive counterpart, and the height is negated below.
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biWidth < 1 || h.biHeight == 0 ||
      h.biHeight == INT32_MIN)
    return false;
  l->width = h.biWidth;
  l->height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  l->bottomUp = h.biHeight > 0;
  l->bitCount = h.biBitCount;
  // The product is taken in 64 bits because two large ints would overflow. As the height is at
  // least 1, this also bounds the width before the stride is computed.
  if (static_cast<std::int64_t>(l->width) * l->height > kMaxBitmapPixels) return false;
  const int bits = h.biBitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  l->stride = DibStride(l->width, bits);
  if (h.biCompression == BI_BITFIELDS && (bits == 16 || bits == 32)) {
    // Version 2 and later headers hold the masks themselves, right after the first 40 bytes.
    const BYTE* masks = h.biSize >= 52 ? reinterpret_cast<const BYTE*>(info) + 40
                                       : reinterpret_cast<const BYTE*>(TableOf(info));
    std::memcpy(l->masks, masks, sizeof l->masks);
  } else if (h.biCompression != BI_RGB) {
    return false;
  } else if (bits == 16) {
    // Uncompressed 16-bit rows have five bits per channel, with the top bit unused.
    l->masks[0] = 0x7C00, l->masks[1] = 0x03E0, l->masks[2] = 0x001F;
  } else if (bits == 32) {
    l->masks[0] = 0xFF0000, l->masks[1] = 0xFF00, l->masks[2] = 0xFF;
  }
  if (bits <= 8) {
    const int most = 1 << bits;
    // Zero means a full table, and a count beyond what the pixels can index is cut down to it: at
    // 4 bits, 0 and 300 both give 16, while 5 stays 5.
    l->colourCount = h.biClrUsed == 0 || h.biClrUsed > static_cast<DWORD>(most)
                         ? most
                         : static_cast<int>(h.biClrUsed);
    l->colours = TableOf(info);
  }
  return true;
}

void ReadColourTable(const BITMAPINFO* info, ColourTable* table) {
  DibLayout l;
  // An unreadable header is not reported to the caller; it yields an all-black table.
  if (ReadLayout(info, &l)) return CopyColourTable(l, table);
  table->fill(RGBQUAD{});
}

BITMAPINFOHEADER InfoHeaderOf(const Bitmap& b) {
  BITMAPINFOHEADER h;
  h.biWidth = b.width;
  // A negative height marks top-down rows, so the header matches the order in memory.
  h.biHeight = b.bottomUp ? b.height : -b.height;
  h.biBitCount = static_cast<WORD>(b.bitsPerPixel);
  h.biSizeImage = static_cast<DWORD>(b.stride) * b.height;
  h.biClrUsed = b.bitsPerPixel == 8 ? 256 : 0;
  return h;
}

std::unique_ptr<Bitmap> DecodeRows(const DibLayout& l, const BYTE* bits, int lines) {
  // Only 8-bit DIBs keep their indices; lower depths are resolved to colours here. Null is passed
  // on to the caller when no bitmap can be made.
  std::unique_ptr<Bitmap> b(NewBitmap(l.width, lines, l.bitCount == 8 ? 8 : 32, false));
  if (!b) return nullptr;
  std::vector<std::uint32_t> colours(l.width);
  for (int j = 0; j < lines; ++j) {
    // The flip is within `lines`, not the DIB's full height, because `bits` starts at the first
    // row of the band: with 3 lines, row 0 comes from the third stored row.
    const BYTE* in = bits + static_cast<std::ptrdiff_t>(l.bottomUp ? lines - 1 - j : j) * l.stride;
    if (l.bitCount == 8) {
      std::memcpy(b->Row(j), in, l.width);
    } else {
      DecodeRow(l, in, b->Row32(j));
    }
  }
  if (l.bitCount == 8) CopyColourTable(l, &b->colours);
  return b;
}

// The layout is filled in by hand because these rows have no header and bring their own stride.
void FillFromRows(Bitmap* bitmap, const BYTE* rows, int rowBytes, int bitCount) {
  DibLayout l;
  l.width = bitmap->width;
  l.height = bitmap->height;
  l.bottomUp = false;
  l.bitCount = bitCount;
  l.stride = rowBytes;
  l.masks[0] = 0xFF0000, l.masks[1] = 0xFF00, l.masks[2] = 0xFF;
  // Device bitmaps of 1 and 4 bits are black and white and the default 16 colours' greys.
  static const RGBQUAD mono[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
  ColourTable grey;
  for (int i = 0; i < 256; ++i) {
    // Multiplying by 17 spreads 0..15 evenly over 0..255. Entries past 15 wrap in the cast, but
    // colourCount keeps them out of use.
    const BYTE v = static_cast<BYTE>(bitCount == 4 ? i * 17 : i);
    grey[i] = RGBQUAD{v, v, v, 0};
  }
  l.colours = bitCount == 1 ? mono : grey.data();
  l.colourCount = bitCount <= 8 ? 1 << bitCount : 0;
  std::unique_ptr<Bitmap> decoded = DecodeRows(l, rows, bitmap->height);
  // If decoding fails, the bitmap keeps the contents it had.
  if (decoded) PlaceRows(*bitmap, l, 0, *decoded);
}

void CopyScaled(Bitmap& source, Bitmap* destination) {
  const RECT all{0, 0, destination->width, destination->height};
  StretchBlock(*destination, all, Span2D{0, 0, destination->width, destination->height}, source,
               Span2D{0, 0, source.width, source.height}, COLORONCOLOR, RopCode(SRCCOPY), 0);
}

}  // namespace platform::gdi

namespace platform {

using namespace gdi;

HBITMAP CreateDIBitmap(HDC, const BITMAPINFOHEADER* pbmih, DWORD init, const void* bits,
                       const BITMAPINFO* pbmi, UINT usage) {
  if (!pbmih || usage != DIB_RGB_COLORS) return nullptr;
  const int height = pbmih->biHeight < 0 ? -pbmih->biHeight : pbmih->biHeight;
  // The size comes from pbmih and the pixels from pbmi, two separate headers. The result has 32
  // bits per pixel whatever depth either of them names.
  Bitmap* b = NewBitmap(pbmih->biWidth, height, 32, false);
  if (!b || !(init & CBM_INIT) || !bits) return b;
  DibLayout l;
  std::unique_ptr<Bitmap> rows;
  if (!ReadLayout(pbmi, &l) || !(rows = DecodeRows(l, static_cast<const BYTE*>(bits), l.height))) {
    // The new bitmap has no owner yet, so a failed read must delete it here.
    DeleteObject(b);
    return nullptr;
  }
  PlaceRows(*b, l, 0, *rows);
  return b;
}

int GetDIBits(HDC, HBITMAP hbm, UINT start, UINT lines, void* bits, BITMAPINFO* bmi, UINT usage) {
  Bitmap* b = AsBitmap(hbm);
  if (!b || !bmi || usage != DIB_RGB_COLORS) return 0;
  BITMAPINFOHEADER& h = bmi->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER)) return 0;
  // No buffer and a zero bit count is a query: the header is filled in and no rows are written.
  if (!bits && h.biBitCount == 0) {
    // The caller's header may be longer than the basic one, so its size is kept across the
    // overwrite.
    const DWORD size = h.biSize;
    h = InfoHeaderOf(*b);
    h.biSize = size;
    h.biHeight = b->height;
    h.biClrUsed = 0;
    return b->height;
  }
  const int bitCount = h.biBitCount;
  // Indices leave only from 8-bit bitmaps: there is no palette to match 32-bit colours to.
  if (bitCount != 24 && bitCount != 32 && !(bitCount == 8 && b->bitsPerPixel == 8)) return 0;
  if (h.biCompression != BI_RGB) return 0;
  const int stride = DibStride(b->width, bitCount);
  // This is the size of the whole bitmap, even when fewer lines are asked for.
  h.biSizeImage = static_cast<DWORD>(stride) * b->height;
  if (bitCount == 8) {
    auto* table = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(bmi) + h.biSize);
    // The whole table is written whatever biClrUsed says, so the caller's structure needs room for
    // 256 colours after the header.
    std::copy(b->colours.begin(), b->colours.end(), table);
  }
  if (!bits) return b->height;
  if (h.biWidth != b->width) return 0;
  const bool bottomUp = h.biHeight > 0;
  // Both values are clamped to the bitmap: with 100 rows, start 90 and 20 lines give 10 rows, and
  // start 150 gives none.
  const int first = static_cast<int>(std::min<UINT>(start, b->height));
  const int count = static_cast<int>(std::min<UINT>(lines, b->height - first));
  auto* out = static_cast<BYTE*>(bits);
  for (int k = 0; k < count; ++k) {
    const int y = bottomUp ? b->height - 1 - (first + k) : first + k;
    BYTE* row = out + static_cast<std::ptrdiff_t>(k) * stride;
    // EncodeRow writes pixels only; clearing first gives the padding at the row's end a defined
    // value.
    std::memset(row, 0, stride);
    EncodeRow(*b, y, bitCount, row);
  }
  return count;
}

int SetDIBits(HDC, HBITMAP hbm, UINT start, UINT lines, const void* bits, const BITMAPINFO* bmi,
              UINT usage) {
  Bitmap* b = AsBitmap(hbm);
  DibLayout l;
  if (!b || !bits || usage != DIB_RGB_COLORS || !ReadLayout(bmi, &l)) return 0;
  // Beyond refusing an empty range, this keeps the unsigned subtraction below from wrapping
  // around.
  if (start >= static_cast<UINT>(l.height)) return 0;
  const int count = static_cast<int>(std::min<UINT>(lines, l.height - start));
  std::unique_ptr<Bitmap> rows = DecodeRows(l, static_cast<const BYTE*>(bits), count);
  if (!rows) return 0;
  PlaceRows(*b, l, static_cast<int>(start), *rows);
  return count;
}

int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* bmi, UINT usage,
                  DWORD rop) {
  DibLayout l;
  if (!dc || !bits || usage != DIB_RGB_COLORS || !ReadLayout(bmi, &l)) return 0;
  std::unique_ptr<Bitmap> rows = DecodeRows(l, static_cast<const BYTE*>(bits), l.height);
  if (!rows) return 0;
  // A bottom-up DIB's source origin is its lower-left corner.
  const int top = l.bottomUp ? l.height - ySrc - srcHeight : ySrc;
  HDC source = CreateCompatibleDC(nullptr);
  // Set directly instead of through SelectObject, so the bitmap is never marked as selected and
  // stays owned by `rows`.
  source->bitmap = rows.get();
  const BOOL ok = StretchBlt(dc, xDest, yDest, destWidth, destHeight, source, xSrc, top, srcWidth,
                             srcHeight, rop);
  // The context must let go of the bitmap before it is deleted, as `rows` frees it on return.
  source->bitmap = DefaultBitmap();
  DeleteDC(source);
  return ok ? srcHeight : 0;
}

UINT GetDIBColorTable(HDC dc, UINT start, UINT entries, RGBQUAD* colours) {
  if (!dc || !colours || dc->isSurface || dc->bitmap->bitsPerPixel != 8 || start >= 256) return 0;
  // Start is below 256 here, so the subtraction cannot wrap: start 250 with 10 entries copies 6.
  const UINT n = std::min(entries, 256 - start);
  std::copy_n(dc->bitmap->colours.begin() + start, n, colours);
  return n;
}

UINT SetDIBColorTable(HDC dc, UINT start, UINT entries, const RGBQUAD* colours) {
  if (!dc || !colours || dc->isSurface || dc->bitmap->bitsPerPixel != 8 || start >= 256) return 0;
  // A stock bitmap is shared between contexts, so new colours would show up in the others too.
  if (dc->bitmap->isStock) return 0;
  const UINT n = std::min(entries, 256 - start);
  std::copy_n(colours, n, dc->bitmap->colours.begin() + start);
  return n;
}

}  // namespace platform
