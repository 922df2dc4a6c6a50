// Finding a pitch-test sheet in a scan by its fiducial marks: round dark blobs of the marks'
// size standing where the layout puts them, under one rotation (up to a few degrees), scale
// and shift, whatever the scan's resolution. The marks found give the map from the sheet's
// millimetres to the scan's pixels (an affine fit, so that a scanner's unequal scales in x
// and y come out too).
#pragma once

#include <string>
#include <variant>

#include "print/grey_raster.h"
#include "print/sheet_layout.h"

namespace print {

struct SheetInScan {
  // Scan pixel coordinates (pixel (i, j) covers [i, i + 1) x [j, j + 1)) of sheet point
  // (x, y) mm: (ax * x + bx * y + cx, ay * x + by * y + cy).
  double ax, bx, cx, ay, by, cy;
  int marksFound;
  double residualMm;  // root mean square of the marks' distances from where the map puts them
  double paper;       // grey levels of the paper and the ink
  double ink;

  double ScanX(double x, double y) const { return ax * x + bx * y + cx; }
  double ScanY(double x, double y) const { return ay * x + by * y + cy; }
  double PixelsPerMm() const;
  double RotationDeg() const;
};

// The sheet, or why it is not in the scan: a sentence for the user.
std::variant<SheetInScan, std::string> FindSheet(const GreyRaster& scan, const SheetLayout& layout);

}  // namespace print
