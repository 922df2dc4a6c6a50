// What a flatbed scanner sees of a print with a lens sheet laid on it. Lens i of a sheet of
// pitch p = 25.4 / LPI mm, phase f and slant s has its optical centre on x = (i + f) p +
// y tan(s) (mm across the print from its left edge, y down it) and shows, across its whole
// width, the print under that centre. An eye at distance D instead of straight down sees
// through the lens the print below its centre pushed out from the eye by the lens's depth t
// (thickness over refractive index): x + (x - eye) t / D.
//
// The scan: the sheets lie on the glass turned by a small angle and shifted, the scanner's
// scale is a little off, its optics blur (Gaussian, in scan pixels) and its sensor adds noise;
// the glass around the sheet is the lid's white. Everything random comes from one seed.
#pragma once

#include <cstdint>

#include "print/grey_raster.h"

namespace print {

struct LensSheet {
  double lpi = 60;
  double phase = 0;           // lenses
  double slantDeg = 0;        // positive leans right, as the interlacer's slant
  double viewDistanceMm = 0;  // 0: every point seen straight down, as a flatbed does
  double depthMm = 0;
};

struct ScanSettings {
  double dpi = 600;
  double blurSigma = 0;    // scan pixels
  double noise = 0;        // standard deviation, a fraction of full scale
  double rotationDeg = 0;  // of the sheets on the glass
  double offsetXMm = 0;    // of the sheet's centre from the middle of the scanned area
  double offsetYMm = 0;
  double scaleErrorX = 0;  // the scanner's true pixel is (1 + error) times its nominal size
  double scaleErrorY = 0;
  std::uint64_t seed = 1;
};

// The print position (mm from its left edge) the lens shows at sheet point (x, y).
double PrintSeenAt(const LensSheet& lens, double printWidthMm, double x, double y);

// The scan, at the scan's nominal resolution, of the sheet's area and a margin around it.
GreyRaster SimulateScan(const GreyRaster& print, const LensSheet& lens, const ScanSettings& scan);

}  // namespace print
