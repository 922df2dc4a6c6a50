// Moving pixels between bitmaps: block transfers with a raster operation, and stretching
// by nearest pixel or by area averaging. Coordinates are device pixels of the bitmaps;
// callers hold the locks the bitmaps need.
#pragma once

#include "platform/gdi/objects.h"

namespace platform::gdi {

// A rectangle of pixels walked from (x, y) with signed extents: |w| pixels from x towards
// the sign of w (x, x - 1, ..., x + w + 1 when w < 0), and likewise rows.
struct Span2D {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// Copies or combines a w x h block from (sx, sy) of `source` to (dx, dy) of `destination`,
// limited to `clip` (destination) and to the source bitmap. Overlapping blocks of one bitmap
// are handled. Returns the destination rectangle touched.
RECT TransferBlock(Bitmap& destination, const RECT& clip, int dx, int dy, int w, int h,
                   Bitmap& source, int sx, int sy, BYTE code, std::uint32_t pattern);

// Stretches `from` of `source` onto `to` of `destination` within `clip`. HALFTONE averages
// the source area each destination pixel covers, weighted by coverage; the other modes take
// the source pixel under the left/top edge of the destination pixel's span. Destination
// pixels whose source lies outside the source bitmap are left alone. Returns the
// destination rectangle touched.
RECT StretchBlock(Bitmap& destination, const RECT& clip, const Span2D& to, Bitmap& source,
                  const Span2D& from, int mode, BYTE code, std::uint32_t pattern);

}  // namespace platform::gdi
