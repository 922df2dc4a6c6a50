// A lens sheet measured from one scan of a pitch-test sheet seen through it: the sheet found
// by its fiducial marks, every strip's beat read, the lens fitted to all of them. A scan that
// cannot be measured says why instead of giving a number it did not measure.
#pragma once

#include <string>
#include <variant>

#include "print/grey_raster.h"
#include "print/lens_fit.h"
#include "print/sheet_finder.h"
#include "print/sheet_layout.h"

namespace print {

struct Calibration {
  LensFit lens;
  SheetInScan sheet;
  double contrast = 0;  // the beat's strength against the sheet's own black and white, 0 to 1
};

std::variant<Calibration, std::string> CalibrateScan(const GreyRaster& scan,
                                                     const SheetLayout& layout);

// The print LPI that looks uniform to an eye `distanceMm` away through a lens of `lensLpi`
// and depth `depthMm` (thickness over refractive index): the lens magnifies the print below
// it by 1 + depth / distance.
double PrintLpiForView(double lensLpi, double depthMm, double distanceMm);

// The phase to interlace at so that each printed lens lies centred under a lens of phase
// `lensPhase` (whose centres are at (i + phase) pitches).
double PrintPhaseFor(double lensPhase);

}  // namespace print
