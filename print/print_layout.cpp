/*
 * Computes where things lie in a print file and paints the part of each row outside the picture.
 * LayoutOf fixes the pixel positions; DrawMarginRow works from that layout and the row number,
 * keeping nothing between calls. Within a row the order matters: white goes down first, then the
 * black marks and the grey strip pixels overwrite it.
 */
#include "print/print_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace print {

namespace {

int Pixels(double mm, double dpi) {
  // At least one pixel, so that a thin mark survives a low resolution: 0.15 mm is 3.54 pixels at
  // 600 DPI and gives 4, but 0.43 at 72 DPI, which would round to 0 and gives 1.
  return std::max(1, static_cast<int>(std::lround(mm * dpi / 25.4)));
}

void Paint(std::uint8_t* row, int from, int to, std::uint32_t rgb) {
  // Only the left end is clamped: `to` must not pass the row's end. An empty or reversed range
  // paints nothing.
  for (int x = std::max(0, from); x < to; ++x) {
    row[3 * x] = static_cast<std::uint8_t>(rgb >> 16);
    row[3 * x + 1] = static_cast<std::uint8_t>(rgb >> 8);
    row[3 * x + 2] = static_cast<std::uint8_t>(rgb);
  }
}

bool Within(int value, int from, int to) {
  return value >= from && value < to;
}

}  // namespace

PrintLayout LayoutOf(int width, int height, double dpiX, double dpiY, bool marks) {
  if (!marks) return {width, height, 0, 0, width, height, 0, 0, 0, 0};
  const int marginX = Pixels(kMarginMm, dpiX);
  const int marginY = Pixels(kMarginMm, dpiY);
  return {width + 2 * marginX,
          height + 2 * marginY,
          marginX,
          marginY,
          width,
          height,
          Pixels(4, dpiY),
          Pixels(2, dpiY),
          Pixels(0.15, dpiX),
          Pixels(2, dpiX)};
}

void DrawMarginRow(const PrintLayout& l, const LensGrid& grid, int y, std::uint8_t* row) {
  const int areaRight = l.areaX + l.areaWidth;
  const int areaBottom = l.areaY + l.areaHeight;
  const bool areaRow = Within(y, l.areaY, areaBottom);
  Paint(row, 0, areaRow ? l.areaX : l.fileWidth, 0xFFFFFF);
  if (areaRow) Paint(row, areaRight, l.fileWidth, 0xFFFFFF);
  if (l.stripHeight == 0) return;
  // Crop marks: horizontal ones on the rows just outside the area's top and bottom edges,
  // vertical ones on the columns just outside its left and right edges, in the margin only.
  const int t = l.markThickness;
  const bool edgeRow = Within(y, l.areaY - t, l.areaY) || Within(y, areaBottom, areaBottom + t);
  if (edgeRow) {
    Paint(row, 0, l.areaX - l.markGap, 0);
    Paint(row, areaRight + l.markGap, l.fileWidth, 0);
  }
  const bool marginRow = y < l.areaY - l.markGap || y >= areaBottom + l.markGap;
  if (marginRow && !Within(y, l.areaY - l.stripGap - l.stripHeight, l.areaY - l.stripGap) &&
      !Within(y, areaBottom + l.stripGap, areaBottom + l.stripGap + l.stripHeight)) {
    Paint(row, l.areaX - t, l.areaX, 0);
    Paint(row, areaRight, areaRight + t, 0);
  }
  const bool stripRow = Within(y, l.areaY - l.stripGap - l.stripHeight, l.areaY - l.stripGap) ||
                        Within(y, areaBottom + l.stripGap, areaBottom + l.stripGap + l.stripHeight);
  if (!stripRow) return;
  std::vector<std::uint16_t> views(static_cast<std::size_t>(l.areaWidth));
  grid.ViewsOfRow(y - l.areaY, l.areaWidth, views.data());
  // At least 1, so that a single view does not divide by zero. With 5 views there are 4 steps, and
  // view 2 gets 255 * 2 / 4 = 127.
  const int steps = std::max(1, grid.Views() - 1);
  for (int x = 0; x < l.areaWidth; ++x) {
    const auto grey = static_cast<std::uint32_t>(255 * views[x] / steps);
    Paint(row, l.areaX + x, l.areaX + x + 1, grey * 0x010101);
  }
}

}  // namespace print
