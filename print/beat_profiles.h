// What each strip of a pitch-test sheet shows through the lens, read from the scan along the
// strip: the strip's middle rows in two halves (their difference shows the bands' lean), each
// averaged over bins one nominal lens wide, so that the lenses' own edges average out and
// the slow beat between the strip's pitch and the lens's remains.
#pragma once

#include <vector>

#include "print/grey_raster.h"
#include "print/sheet_finder.h"
#include "print/sheet_layout.h"

namespace print {

struct BeatProfile {
  double lpi = 0;             // the strip's
  double phase = 0;           // the strip's print at the sheet's left edge, in lenses
  double y = 0;               // the middle of the rows read, mm down the sheet
  std::vector<double> x;      // bin centres, mm across the sheet
  std::vector<double> value;  // mean grey level of each bin
};

std::vector<BeatProfile> ReadBeatProfiles(const GreyRaster& scan, const SheetInScan& sheet,
                                          const SheetLayout& layout);

}  // namespace print
