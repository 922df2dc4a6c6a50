// Block transfers between bitmaps, row by row.
#include "platform/gdi/transfer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/context.h"
#include "platform/gdi/pixel_format.h"
#include "platform/gdi/raster.h"

namespace platform::gdi {
namespace {

// A copy within one bitmap of every row from `shift` on up to the top, whole rows, over most of
// the bitmap (a console scrolling): rotating the rows is cheaper than moving them. Rows below
// the copied ones must keep what they held, so those few are copied back.
bool MovesMostRowsUp(const Bitmap& bitmap, const RECT& r, int dx, int dy, int sx, int sy) {
  const int rows = r.bottom - r.top;
  return bitmap.CanRotateRows() && dx == sx && sy > dy && r.top == 0 && r.left == 0 &&
         r.right == bitmap.width && bitmap.height - rows < rows;
}

void RotateRowsUp(Bitmap& bitmap, int shift, int copiedRows) {
  bitmap.firstRow = (bitmap.firstRow + shift) % bitmap.height;
  // Row y now shows what row y + shift held; from the bottom up, each row below the copied
  // ones takes back its old content from `shift` rows above, before that row is itself
  // rewritten.
  for (int y = bitmap.height - 1; y >= copiedRows; --y) {
    std::memcpy(bitmap.Row(y), bitmap.Row(y - shift), static_cast<std::size_t>(bitmap.stride));
  }
}

}  // namespace

RECT TransferBlock(Bitmap& destination, const RECT& clip, int dx, int dy, int w, int h,
                   Bitmap& source, int sx, int sy, BYTE code, std::uint32_t pattern) {
  if (w <= 0 || h <= 0) return RECT{};
  const RECT wanted{dx, dy, dx + w, dy + h};
  const RECT sourceArea{dx - sx, dy - sy, dx - sx + source.width, dy - sy + source.height};
  const RECT r = Intersect(Intersect(wanted, sourceArea), clip);
  if (IsEmpty(r)) return RECT{};
  if (&source == &destination && code == 0xCC && MovesMostRowsUp(source, r, dx, dy, sx, sy)) {
    RotateRowsUp(destination, sy - dy, r.bottom - r.top);
    return r;
  }
  const int count = r.right - r.left;
  const int sourceBytes = source.bitsPerPixel / 8;
  const int destinationBytes = destination.bitsPerPixel / 8;
  RowConverter converter(source, destination);
  std::vector<BYTE> row(code == 0xCC ? 0 : static_cast<std::size_t>(count) * destinationBytes);
  // Rows of one bitmap moving down are copied from the bottom up.
  const bool upwards = &source == &destination && dy > sy;
  for (int i = 0; i < r.bottom - r.top; ++i) {
    const int y = upwards ? r.bottom - 1 - i : r.top + i;
    const BYTE* in = source.Row(y - dy + sy) + (r.left - dx + sx) * sourceBytes;
    if (code == 0xCC) {
      converter.Convert(in, count, destination.Row(y) + r.left * destinationBytes);
    } else {
      converter.Convert(in, count, row.data());
      RopSpan(destination, y, r.left, r.right, code, pattern, row.data());
    }
  }
  return r;
}

}  // namespace platform::gdi
