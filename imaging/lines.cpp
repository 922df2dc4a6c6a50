// Lines and rectangles. A line is walked from left to right by an integer error term, so a
// line and its reverse cover the same pixels, each exactly once, both end points included.
#include <algorithm>
#include <utility>

#include "imaging/drawing.h"
#include "imaging/pixels.h"

namespace {

// Calls plot(x, y) once for every pixel of the line (x1, y1)-(x2, y2).
template <typename Plot>
void WalkLine(int x1, int y1, int x2, int y2, Plot plot) {
  if (x1 == x2) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) plot(x1, y);
    return;
  }
  if (y1 == y2) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) plot(x, y1);
    return;
  }
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int dx = x2 - x1;
  const int step = y2 > y1 ? 1 : -1;
  const int dy = y2 > y1 ? y2 - y1 : y1 - y2;
  int x = x1;
  int y = y1;
  plot(x, y);
  if (dx >= dy) {
    int e = (dx + 1) / 2;
    while (x != x2) {
      e -= dy;
      ++x;
      if (e <= 0) {
        e += dx;
        y += step;
      }
      plot(x, y);
    }
  } else {
    int e = (dy + 1) / 2;
    while (y != y2) {
      e -= dx;
      y += step;
      if (e <= 0) {
        e += dy;
        ++x;
      }
      plot(x, y);
    }
  }
}

struct Corners {
  int left, top, right, bottom;
};

Corners Ordered(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

void GUV_DrawLine(int colour, int x1, int y1, int x2, int y2) {
  PenX = x2;
  PenY = y2;
  WalkLine(x1, y1, x2, y2, [colour](int x, int y) { PlotPixel(x, y, colour); });
}

void XorLine(int x1, int y1, int x2, int y2) {
  PenX = x2;
  PenY = y2;
  WalkLine(x1, y1, x2, y2, [](int x, int y) { XorPlotPixel(x, y); });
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
  if (c.bottom - c.top > 1) {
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
  if (c.right - c.left < 2 || c.bottom - c.top < 2) return;
  for (int y = c.top + 1; y <= c.bottom - 1; ++y) GUV_DrawLine(fill, c.left + 1, y, c.right - 1, y);
}

void XorFillBox(int x1, int y1, int x2, int y2) {
  const Corners c = Ordered(x1, y1, x2, y2);
  for (int y = c.top; y <= c.bottom; ++y) XorLine(c.left, y, c.right, y);
}
