// Where the print area sits in the file, and the marks around it: with marks, a white margin
// holds crop marks at the area's corners (just outside it, so that they never print on the
// picture) and a registration strip above and below, as wide as the area and on the same lens
// grid, each lens of it showing the views in turn as grey steps (view k of N at grey
// 255 k / (N - 1)): seen through a well-placed lens sheet it is one even grey that steps from
// black to white as the eye moves.
#pragma once

#include <cstdint>

#include "print/lens_grid.h"

namespace print {

struct PrintLayout {
  int fileWidth, fileHeight;  // the whole file, printer pixels
  int areaX, areaY;           // the print area's top-left corner in the file
  int areaWidth, areaHeight;
  int stripHeight, stripGap;  // registration strips; 0 without marks
  int markThickness, markGap;
};

inline constexpr double kMarginMm = 12;

PrintLayout LayoutOf(int width, int height, double dpiX, double dpiY, bool marks);

// Fills the file row `y` (fileWidth RGB pixels) outside the print area: the margin, the crop
// marks and the registration strips. Area pixels of the row are left as they are.
void DrawMarginRow(const PrintLayout& layout, const LensGrid& grid, int y, std::uint8_t* row);

}  // namespace print
