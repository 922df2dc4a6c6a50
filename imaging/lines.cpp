// Lines and rectangles. A line is walked from left to right by an integer error term, so a
// line and its reverse cover the same pixels, each exactly once, both end points included.
// Only the part of a shape inside the image is walked, so a call costs what it draws whatever
// its coordinates.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "imaging/drawing.h"
#include "imaging/pixels.h"
#include "imaging/steps_inside.h"

namespace {

// Coordinates are widened before any difference is taken: the end points may lie anywhere in
// the int range, so their distance does not fit an int.
using Wide = std::int64_t;

using imaging::StepRange;
using imaging::StepsInside;

// The Bresenham walk of a run of `length` major steps and `minor` minor steps, starting with
// the error term (length + 1) / 2: the minor steps taken after k major steps. The term stays
// in (0, length] all along, which fixes the count without walking: floor((k * minor - e0) /
// length) + 1.
Wide MinorStepsAfter(Wide k, Wide length, Wide minor) {
  const __int128 n = static_cast<__int128>(k) * minor - (length + 1) / 2;
  __int128 q = n / length;
  if (n % length != 0 && n < 0) --q;
  return static_cast<Wide>(q + 1);
}

// The error term after k major steps that took `minorSteps` minor ones.
Wide ErrorTermAfter(Wide k, Wide length, Wide minor, Wide minorSteps) {
  return static_cast<Wide>((length + 1) / 2 - static_cast<__int128>(k) * minor +
                           static_cast<__int128>(minorSteps) * length);
}

// Calls plot(x, y) once for every pixel of the line (x1, y1)-(x2, y2) that lies inside a
// width x height image, in the order of the walk from the left end (the top end for a
// vertical line). The walk starts where the line enters the image, with the error term the
// whole walk would have there, so the pixels are exactly those of the whole walk.
template <typename Plot>
void WalkLine(Wide x1, Wide y1, Wide x2, Wide y2, int width, int height, Plot plot) {
  if (x1 > x2 || (x1 == x2 && y1 > y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const Wide dx = x2 - x1;
  const int step = y2 >= y1 ? 1 : -1;
  const Wide dy = y2 >= y1 ? y2 - y1 : y1 - y2;
  if (dx >= dy) {
    const StepRange r = StepsInside(x1, 1, dx, width);
    if (r.first > r.last) return;
    Wide minor = dx == 0 ? 0 : MinorStepsAfter(r.first, dx, dy);
    Wide e = ErrorTermAfter(r.first, dx, dy, minor);
    for (Wide k = r.first;; ++k) {
      const Wide y = y1 + step * minor;
      if (y >= 0 && y < height) plot(static_cast<int>(x1 + k), static_cast<int>(y));
      if (k == r.last) return;
      e -= dy;
      if (e <= 0) {
        e += dx;
        ++minor;
      }
    }
  }
  const StepRange r = StepsInside(y1, step, dy, height);
  if (r.first > r.last) return;
  Wide minor = MinorStepsAfter(r.first, dy, dx);
  Wide e = ErrorTermAfter(r.first, dy, dx, minor);
  for (Wide k = r.first;; ++k) {
    const Wide x = x1 + minor;
    if (x >= 0 && x < width) plot(static_cast<int>(x), static_cast<int>(y1 + step * k));
    if (k == r.last) return;
    e -= dx;
    if (e <= 0) {
      e += dy;
      ++minor;
    }
  }
}

template <typename Plot>
void WalkLineOnCurrentImage(int x1, int y1, int x2, int y2, Plot plot) {
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  WalkLine(x1, y1, x2, y2, image.width, image.height, plot);
}

struct Corners {
  int left, top, right, bottom;
};

Corners Ordered(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The rows top..bottom that lie inside the current image.
StepRange RowsInside(int top, int bottom) {
  const StepRange r = StepsInside(top, 1, Wide{bottom} - top, ImageSlotTable[CurrentImage].height);
  return {top + r.first, top + r.last};
}

}  // namespace

void GUV_DrawLine(int colour, int x1, int y1, int x2, int y2) {
  PenX = x2;
  PenY = y2;
  WalkLineOnCurrentImage(x1, y1, x2, y2, [colour](int x, int y) { PlotPixel(x, y, colour); });
}

void XorLine(int x1, int y1, int x2, int y2) {
  PenX = x2;
  PenY = y2;
  WalkLineOnCurrentImage(x1, y1, x2, y2, [](int x, int y) { XorPlotPixel(x, y); });
}

void DrawBox(int x1, int y1, int x2, int y2) {
  GUV_DrawLine(DrawColor, x1, y1, x2, y1);
  GUV_DrawLine(DrawColor, x2, y1, x2, y2);
  GUV_DrawLine(DrawColor, x2, y2, x1, y2);
  GUV_DrawLine(DrawColor, x1, y2, x1, y1);
}

void XorBox(int x1, int y1, int x2, int y2) {
  const Corners c = Ordered(x1, y1, x2, y2);
  XorLine(c.left, c.top, c.right, c.top);
  if (c.bottom != c.top) XorLine(c.left, c.bottom, c.right, c.bottom);
  if (Wide{c.bottom} - c.top > 1) {
    XorLine(c.left, c.top + 1, c.left, c.bottom - 1);
    XorLine(c.right, c.top + 1, c.right, c.bottom - 1);
  }
}

void GUV_FillBox(int x1, int y1, int x2, int y2, int outline, int fill) {
  const Corners c = Ordered(x1, y1, x2, y2);
  GUV_DrawLine(outline, c.left, c.top, c.right, c.top);
  GUV_DrawLine(outline, c.right, c.top, c.right, c.bottom);
  GUV_DrawLine(outline, c.right, c.bottom, c.left, c.bottom);
  GUV_DrawLine(outline, c.left, c.bottom, c.left, c.top);
  if (Wide{c.right} - c.left < 2 || Wide{c.bottom} - c.top < 2) return;
  const StepRange rows = RowsInside(c.top + 1, c.bottom - 1);
  for (Wide y = rows.first; y <= rows.last; ++y) {
    GUV_DrawLine(fill, c.left + 1, static_cast<int>(y), c.right - 1, static_cast<int>(y));
  }
  // The pen ends where the last row of the whole box would have left it.
  PenX = c.right - 1;
  PenY = c.bottom - 1;
}

void XorFillBox(int x1, int y1, int x2, int y2) {
  const Corners c = Ordered(x1, y1, x2, y2);
  const StepRange rows = RowsInside(c.top, c.bottom);
  for (Wide y = rows.first; y <= rows.last; ++y) {
    XorLine(c.left, static_cast<int>(y), c.right, static_cast<int>(y));
  }
  PenX = c.right;
  PenY = c.bottom;
}
