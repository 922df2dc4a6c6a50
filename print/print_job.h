// What a print is: the lens and printer, the print area in printer pixels, how the views are
// fitted and resampled, and the optional marks around it.
#pragma once

#include <cstdint>
#include <string>

#include "print/lens_grid.h"
#include "print/print_kernels.h"
#include "print/view_fit.h"

namespace print {

struct PrintJob {
  LensSettings lens;  // lens.views is set from the views
  int width = 0;      // the print area, printer pixels
  int height = 0;
  FitMode fit = FitMode::kCover;
  std::uint32_t background = 0xFFFFFF;  // 0xRRGGBB, beside contained views and in the margin
  const PrintKernel* kernel = &DefaultPrintKernel();
  bool blend = false;
  bool marks = false;
  int threads = 1;
};

// The lens settings as "key=value" words, as the files keep them and `info` shows them.
std::string LensSettingsText(const PrintJob& job);

}  // namespace print
