/*
 * Builds the one-line record of a job's settings that travels inside the print file. job.kernel
 * must not be null, as its name is read.
 */
#include "print/print_job.h"

#include <cstdio>

namespace print {

std::string LensSettingsText(const PrintJob& job) {
  const LensSettings& lens = job.lens;
  char slant[32];
  // Keeps six significant digits: 12.3456789 becomes "12.3457", and 0 is just "0".
  std::snprintf(slant, sizeof slant, "%.6g", lens.slantDegrees);
  return "lpi=" + DecimalText(lens.lpi) + " dpi=" + DecimalText(lens.dpiX) + "x" +
         DecimalText(lens.dpiY) + " phase=" + DecimalText(lens.phase) + " slant=" + slant +
         " views=" + std::to_string(lens.views) +
         " order=" + (lens.reversed ? "reversed" : "normal") +
         " blend=" + (job.blend ? "on" : "off") + " fit=" + std::string(FitModeName(job.fit)) +
         " kernel=" + std::string(job.kernel->name) + " area=" + std::to_string(job.width) + "x" +
         std::to_string(job.height) + " marks=" + (job.marks ? "on" : "off");
}

}  // namespace print
