#include "print/beat_profiles.h"

#include <algorithm>
#include <cmath>

#include "print/parallel_rows.h"

namespace print {

namespace {

// Of a strip's height, the rows read: the middle, clear of its edges and the gaps beside it.
constexpr double kEdgeShare = 0.12;

// The scan's grey at pixel coordinates (x, y), bilinear between pixel centres.
double Sample(const GreyRaster& scan, double x, double y) {
  const double fx = std::clamp(x - 0.5, 0.0, scan.width - 1.001);
  const double fy = std::clamp(y - 0.5, 0.0, scan.height - 1.001);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double u = fx - ix, v = fy - iy;
  return (1 - v) * ((1 - u) * scan.At(ix, iy) + u * scan.At(ix + 1, iy)) +
         v * ((1 - u) * scan.At(ix, iy + 1) + u * scan.At(ix + 1, iy + 1));
}

BeatProfile ReadRows(const GreyRaster& scan, const SheetInScan& sheet, const LayoutStrip& strip,
                     double top, double bottom, double binWidth) {
  // The strip's lens grid starts at its own left edge: in lenses from the sheet's, its phase
  // is that much less.
  const double phase = strip.phase - strip.left * strip.lpi / 25.4;
  BeatProfile profile{strip.lpi, phase - std::floor(phase), (top + bottom) / 2, {}, {}};
  const int bins = static_cast<int>(strip.width / binWidth);
  const double step = 0.7 / sheet.PixelsPerMm();
  const int perBin = std::max(1, static_cast<int>(std::round(binWidth / step)));
  const int rows = std::max(1, static_cast<int>((bottom - top) / step));
  for (int b = 0; b < bins; ++b) {
    double sum = 0;
    for (int r = 0; r < rows; ++r) {
      const double y = top + (r + 0.5) * (bottom - top) / rows;
      for (int i = 0; i < perBin; ++i) {
        const double x = strip.left + (b + (i + 0.5) / perBin) * binWidth;
        sum += Sample(scan, sheet.ScanX(x, y), sheet.ScanY(x, y));
      }
    }
    profile.x.push_back(strip.left + (b + 0.5) * binWidth);
    profile.value.push_back(sum / (rows * perBin));
  }
  return profile;
}

}  // namespace

std::vector<BeatProfile> ReadBeatProfiles(const GreyRaster& scan, const SheetInScan& sheet,
                                          const SheetLayout& layout) {
  const double binWidth = 25.4 / layout.nominalLpi;
  std::vector<BeatProfile> profiles(layout.strips.size() * 2);
  ForRowBlocks(static_cast<int>(layout.strips.size()), [&](int begin, int end) {
    for (int i = begin; i < end; ++i) {
      const LayoutStrip& strip = layout.strips[i];
      const double top = strip.top + kEdgeShare * strip.height;
      const double middle = strip.top + strip.height / 2;
      const double bottom = strip.top + (1 - kEdgeShare) * strip.height;
      profiles[2 * i] = ReadRows(scan, sheet, strip, top, middle, binWidth);
      profiles[2 * i + 1] = ReadRows(scan, sheet, strip, middle, bottom, binWidth);
    }
  });
  return profiles;
}

}  // namespace print
