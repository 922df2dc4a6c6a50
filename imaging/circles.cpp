// Circles and discs by an integer midpoint walk over one octant with eightfold symmetry. The
// walk stops at i > 5r/7 (or i > a), which leaves a few radii (4, 11) without their diagonal
// pixels; the disc's spans end on the outline's pixels and never overlap.
#include "imaging/drawing.h"
#include "imaging/pixels.h"

namespace {

// Calls plot(x, y) for each outline point, in drawing order.
template <typename Plot>
void WalkCircle(int cx, int cy, int r, Plot plot) {
  int a = r;
  int e = r;
  const int limit = 5 * r / 7;
  for (int i = 0;; ++i) {
    plot(cx - i, cy + a);
    plot(cx + i, cy - a);
    if (i != 0 && i != a) {
      plot(cx + i, cy + a);
      plot(cx - i, cy - a);
      plot(cx + a, cy - i);
      plot(cx - a, cy + i);
    }
    plot(cx + a, cy + i);
    plot(cx - a, cy - i);
    e -= 2 * i + 1;
    if (e <= 0) {
      e += 2 * a - 2;
      --a;
    }
    if (i + 1 > limit || i + 1 > a) return;
  }
}

// Calls span(y, xLeft, xRight) for each horizontal span of the disc.
template <typename Span>
void WalkDisc(int cx, int cy, int r, Span span) {
  int a = r;
  int e = r;
  const int limit = 5 * r / 7;
  int i = 0;
  bool stepped;
  for (;;) {
    stepped = false;
    if (a != i) {
      span(cy + i, cx - a, cx + a);
      if (i != 0) span(cy - i, cx - a, cx + a);
    }
    e -= 2 * i + 1;
    if (e <= 0) {
      span(cy + a, cx - i, cx + i);
      span(cy - a, cx - i, cx + i);
      e += 2 * a - 2;
      --a;
      stepped = true;
    }
    ++i;
    if (i > limit || i > a) break;
  }
  --i;
  if (!stepped) {
    span(cy + a, cx - i, cx + i);
    span(cy - a, cx - i, cx + i);
  }
}

}  // namespace

void GUV_DrawCircle(int colour, int cx, int cy, int r) {
  WalkCircle(cx, cy, r, [colour](int x, int y) { GUV_SetPixel(x, y, colour); });
}

void XorCircle(int cx, int cy, int r) {
  WalkCircle(cx, cy, r, [](int x, int y) { XorPixel(x, y); });
}

void FillCircle(int cx, int cy, int r) {
  WalkDisc(cx, cy, r,
           [](int y, int left, int right) { GUV_DrawLine(DrawColor, left, y, right, y); });
  GUV_DrawCircle(DrawColor, cx, cy, r);
}

void XorFillCircle(int cx, int cy, int r) {
  WalkDisc(cx, cy, r, [](int y, int left, int right) { XorLine(left, y, right, y); });
}
