// The drawing calls that move or fill pixels: BitBlt, StretchBlt, PatBlt, InvertRect,
// FillRect, FrameRect, Rectangle, lines and single pixels.
#include <algorithm>
#include <cstdlib>

#include "platform/gdi/context.h"
#include "platform/gdi/pixel_format.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/system_colours.h"
#include "platform/gdi/transfer.h"

namespace platform::gdi {
namespace {

constexpr int kStretchLimit = 1 << 24;

// The colour a brush paints, or false for a hollow brush.
bool BrushColour(HBRUSH brush, COLORREF* colour) {
  if (IsSystemColourBrush(brush)) {
    *colour = SystemColour(static_cast<int>(reinterpret_cast<std::uintptr_t>(brush)) - 1);
    return true;
  }
  const Brush* b = AsBrush(brush);
  if (!b || b->style == BS_NULL) return false;
  *colour = b->colour;
  return true;
}

// The pattern a raster operation takes from a brush, 0 when it takes none; false when it
// would take one from a hollow brush (the pattern is then 0).
bool BrushPattern(HBRUSH brush, BYTE code, const Bitmap& bitmap, std::uint32_t* pattern) {
  *pattern = 0;
  if (!RopUsesPattern(code)) return true;
  COLORREF colour;
  if (!BrushColour(brush, &colour)) return false;
  *pattern = PixelValue(bitmap, colour);
  return true;
}

// Applies a raster operation without source to a device rectangle (already clipped).
void RopRect(const Canvas& c, const RECT& r, BYTE code, std::uint32_t pattern) {
  if (IsEmpty(r)) return;
  RopRows(*c.bitmap, r, code, pattern);
  Touch(c, r);
}

// PatBlt's work on a logical rectangle with a given brush.
BOOL PatternBlock(HDC dc, const RECT& logical, HBRUSH brush, BYTE code) {
  if (!dc) return FALSE;
  CanvasLock lock(dc);
  const Canvas c = CanvasOf(dc);
  if (!c.bitmap) return FALSE;
  std::uint32_t pattern;
  if (!BrushPattern(brush, code, *c.bitmap, &pattern)) return TRUE;
  RopRect(c, DeviceRect(c, logical), code, pattern);
  return TRUE;
}

RECT Normalised(int x, int y, int w, int h) {
  RECT r{x, y, x + w, y + h};
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}

// One pen dot (width x width, centred) at a logical point through the pen's mix.
void PenDot(const Canvas& c, int x, int y, int width, BYTE code, std::uint32_t pattern,
            RECT* touched) {
  const int half = (width - 1) / 2;
  const RECT r = DeviceRect(c, RECT{x - half, y - half, x - half + width, y - half + width});
  if (IsEmpty(r)) return;
  RopRows(*c.bitmap, r, code, pattern);
  *touched = Union(*touched, r);
}

// A line of the selected pen from (x0, y0) up to, not including, (x1, y1): Bresenham.
void PenLine(HDC dc, const Canvas& c, int x0, int y0, int x1, int y1) {
  const Pen* pen = AsPen(dc->state.pen);
  if (!pen || pen->style == PS_NULL) return;
  const BYTE code = Rop2Code(dc->state.rop2);
  const std::uint32_t pattern = PixelValue(*c.bitmap, pen->colour);
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  RECT touched{};
  while (x0 != x1 || y0 != y1) {
    PenDot(c, x0, y0, pen->width, code, pattern, &touched);
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
  Touch(c, touched);
}

// Runs `use` (canvas, device x, device y) on one logical pixel under the canvas lock;
// CLR_INVALID when the pixel is outside the drawable area.
template <typename Use>
COLORREF AtPixel(HDC dc, int x, int y, Use use) {
  if (!dc) return CLR_INVALID;
  x = Coord(x), y = Coord(y);
  CanvasLock lock(dc);
  const Canvas c = CanvasOf(dc);
  const RECT r = c.bitmap ? DeviceRect(c, RECT{x, y, x + 1, y + 1}) : RECT{};
  if (IsEmpty(r)) return CLR_INVALID;
  return use(c, r.left, r.top);
}

}  // namespace
}  // namespace platform::gdi

namespace platform {

using namespace gdi;

BOOL PatBlt(HDC dc, int x, int y, int w, int h, DWORD rop) {
  if (!dc) return FALSE;
  return PatternBlock(dc, Normalised(Coord(x), Coord(y), Coord(w), Coord(h)), dc->state.brush,
                      RopCode(rop));
}

BOOL BitBlt(HDC dc, int x, int y, int cx, int cy, HDC source, int x1, int y1, DWORD rop) {
  const BYTE code = RopCode(rop);
  if (!RopUsesSource(code)) return PatBlt(dc, x, y, cx, cy, rop);
  if (!dc || !source) return FALSE;
  x = Coord(x), y = Coord(y), cx = Coord(cx), cy = Coord(cy), x1 = Coord(x1), y1 = Coord(y1);
  CanvasLock lock(dc, source);
  const Canvas d = CanvasOf(dc);
  const Canvas s = CanvasOf(source);
  if (!d.bitmap || !s.bitmap) return FALSE;
  std::uint32_t pattern;
  BrushPattern(dc->state.brush, code, *d.bitmap, &pattern);
  // Limit the source rectangle to the source's drawable area, moving the destination along.
  const RECT wanted{x1 + s.origin.x, y1 + s.origin.y, x1 + s.origin.x + cx, y1 + s.origin.y + cy};
  const RECT from = Intersect(wanted, s.clip);
  if (IsEmpty(from)) return TRUE;
  const int dx = x + d.origin.x + (from.left - wanted.left);
  const int dy = y + d.origin.y + (from.top - wanted.top);
  const RECT touched =
      TransferBlock(*d.bitmap, d.clip, dx, dy, from.right - from.left, from.bottom - from.top,
                    *s.bitmap, from.left, from.top, code, pattern);
  Touch(d, touched);
  return TRUE;
}

BOOL StretchBlt(HDC dc, int xDest, int yDest, int wDest, int hDest, HDC source, int xSrc, int ySrc,
                int wSrc, int hSrc, DWORD rop) {
  const BYTE code = RopCode(rop);
  if (!RopUsesSource(code)) return PatBlt(dc, xDest, yDest, wDest, hDest, rop);
  if (wDest == wSrc && hDest == hSrc && wDest > 0 && hDest > 0)
    return BitBlt(dc, xDest, yDest, wDest, hDest, source, xSrc, ySrc, rop);
  if (!dc || !source) return FALSE;
  // Extents beyond 2^24 pixels are refused: the averaging sums are sized for them.
  for (int extent : {wDest, hDest, wSrc, hSrc})
    if (extent > kStretchLimit || extent < -kStretchLimit) return FALSE;
  xDest = Coord(xDest), yDest = Coord(yDest), xSrc = Coord(xSrc), ySrc = Coord(ySrc);
  CanvasLock lock(dc, source);
  const Canvas d = CanvasOf(dc);
  const Canvas s = CanvasOf(source);
  if (!d.bitmap || !s.bitmap) return FALSE;
  if (IsEmpty(s.clip)) return TRUE;
  std::uint32_t pattern;
  BrushPattern(dc->state.brush, code, *d.bitmap, &pattern);
  const Span2D to{xDest + d.origin.x, yDest + d.origin.y, wDest, hDest};
  const Span2D from{xSrc + s.origin.x, ySrc + s.origin.y, wSrc, hSrc};
  Touch(d,
        StretchBlock(*d.bitmap, d.clip, to, *s.bitmap, from, dc->state.stretchMode, code, pattern));
  return TRUE;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
  if (!rect) return FALSE;
  return PatternBlock(dc, CoordRect(*rect), nullptr, RopCode(DSTINVERT));
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (!rect) return 0;
  return PatternBlock(dc, CoordRect(*rect), brush, RopCode(PATCOPY));
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (!rect || !dc) return 0;
  const RECT r = CoordRect(*rect);
  if (IsEmpty(r)) return TRUE;
  const BYTE code = RopCode(PATCOPY);
  PatternBlock(dc, RECT{r.left, r.top, r.right, r.top + 1}, brush, code);
  PatternBlock(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, brush, code);
  PatternBlock(dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, brush, code);
  PatternBlock(dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, brush, code);
  return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  if (!dc) return FALSE;
  left = Coord(left), top = Coord(top), right = Coord(right), bottom = Coord(bottom);
  const RECT r = Normalised(left, top, right - left, bottom - top);
  const Pen* pen = AsPen(dc->state.pen);
  const bool outlined = pen && pen->style != PS_NULL;
  // Without a pen the filled area loses the right column and bottom row, as on the desktop.
  const RECT inside = outlined ? RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}
                               : RECT{r.left, r.top, r.right - 1, r.bottom - 1};
  if (!IsEmpty(inside)) PatternBlock(dc, inside, dc->state.brush, RopCode(PATCOPY));
  if (!outlined) return TRUE;
  CanvasLock lock(dc);
  const Canvas c = CanvasOf(dc);
  if (!c.bitmap) return FALSE;
  PenLine(dc, c, r.left, r.top, r.right - 1, r.top);
  PenLine(dc, c, r.right - 1, r.top, r.right - 1, r.bottom - 1);
  PenLine(dc, c, r.right - 1, r.bottom - 1, r.left, r.bottom - 1);
  PenLine(dc, c, r.left, r.bottom - 1, r.left, r.top);
  return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return FALSE;
  if (previous) *previous = dc->state.penPosition;
  dc->state.penPosition = POINT{Coord(x), Coord(y)};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  if (!dc) return FALSE;
  x = Coord(x), y = Coord(y);
  {
    CanvasLock lock(dc);
    const Canvas c = CanvasOf(dc);
    if (c.bitmap) PenLine(dc, c, dc->state.penPosition.x, dc->state.penPosition.y, x, y);
  }
  dc->state.penPosition = POINT{x, y};
  return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
  return AtPixel(dc, x, y, [colour](const Canvas& c, int px, int py) {
    const std::uint32_t value = PixelValue(*c.bitmap, colour);
    FillSpan(*c.bitmap, py, px, px + 1, value);
    Touch(c, RECT{px, py, px + 1, py + 1});
    return ToColorRef(ColourOf(*c.bitmap, value));
  });
}

COLORREF GetPixel(HDC dc, int x, int y) {
  return AtPixel(dc, x, y, [](const Canvas& c, int px, int py) {
    Bitmap& b = *c.bitmap;
    const std::uint32_t value = b.bitsPerPixel == 32 ? b.Row32(py)[px] : b.Row(py)[px];
    return ToColorRef(ColourOf(b, value));
  });
}

}  // namespace platform
