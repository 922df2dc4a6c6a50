// Through the lens: views interlaced at a pitch that is no whole number of pixels, then seen
// through a simulated lens sheet from N directions. Each lens shows, from direction k, the
// print at the centre of view k's interval under it; every lens must then return view k.
#include <gtest/gtest.h>

#include <cmath>

#include "print/interlacer.h"
#include "tests/print/print_views.h"

namespace {

// View k's colour at its pixel (x, y): distinct for every view and varying across it, so a
// sample from the wrong view or the wrong place shows.
std::uint32_t Pattern(int k, int x, int y) {
  return static_cast<std::uint32_t>((k * 20 + 11) << 16 | ((x * 3) & 0xFF) << 8 | (y & 0xFF));
}

struct Seen {
  int lenses = 0;
  int fromView = 0;  // samples that showed view k at the place seen
};

// What the lens sheet of `lens` shows from direction k, lens by lens along row y: the print
// pixel under u = i + (k + 1/2) / N, compared with view k's pattern there.
Seen LookThrough(const std::vector<std::uint32_t>& print, int width,
                 const print::LensSettings& lens, int k, int y) {
  const double pixelsPerLens = lens.dpiX.Value() / lens.lpi.Value();
  Seen seen;
  for (int i = 0;; ++i) {
    const double u = i + (k + 0.5) / lens.views - lens.phase.Value();
    const int x = static_cast<int>(std::floor(u * pixelsPerLens));
    if (x < 0) continue;
    if (x >= width) break;
    ++seen.lenses;
    if (print[static_cast<std::size_t>(y) * width + x] == Pattern(k, x, y)) ++seen.fromView;
  }
  return seen;
}

TEST(ThroughTheLens, EachDirectionShowsItsViewInEveryLens) {
  for (const int views : {2, 3, 12}) {
    print::PrintJob job;
    job.lens.lpi = *print::ParseExactDecimal("47.3");  // 12.685 pixels a lens at 600 dpi
    job.lens.phase = *print::ParseExactDecimal("0.37");
    job.lens.views = views;
    job.width = 900;
    job.height = 3;
    job.kernel = print::FindPrintKernel("nearest");
    job.fit = print::FitMode::kStretch;
    job.threads = 1;
    const print::ViewSet set = MakeViews(views, job.width, job.height, Pattern);
    const std::vector<std::uint32_t> print = RenderAll(print::Interlacer(job, set));
    for (int k = 0; k < views; ++k) {
      const Seen seen = LookThrough(print, job.width, job.lens, k, 1);
      EXPECT_GT(seen.lenses, 60);
      EXPECT_EQ(seen.fromView, seen.lenses) << views << " views, direction " << k;
    }
    // A lens sheet 0.5 LPI off drifts by 0.75 of a lens across the print's 1.5 inches: the
    // directions see other views.
    print::LensSettings off = job.lens;
    off.lpi = *print::ParseExactDecimal("47.8");
    int mixed = 0;
    for (int k = 0; k < views; ++k) {
      const Seen seen = LookThrough(print, job.width, off, k, 1);
      mixed += seen.lenses - seen.fromView;
    }
    EXPECT_GT(mixed, 0) << views << " views through a lens 0.5 LPI off";
  }
}

TEST(ThroughTheLens, ReversedOrderShowsViewNMinus1MinusK) {
  print::PrintJob job;
  job.lens.lpi = *print::ParseExactDecimal("60.12");
  job.lens.views = 3;
  job.lens.reversed = true;
  job.width = 600;
  job.height = 1;
  job.kernel = print::FindPrintKernel("nearest");
  job.fit = print::FitMode::kStretch;
  const print::ViewSet set = MakeViews(3, job.width, 1, Pattern);
  const std::vector<std::uint32_t> print = RenderAll(print::Interlacer(job, set));
  const double pixelsPerLens = 600 / 60.12;
  for (int i = 0; i < 50; ++i) {
    for (int k = 0; k < 3; ++k) {
      const int x = static_cast<int>(std::floor((i + (k + 0.5) / 3) * pixelsPerLens));
      EXPECT_EQ(print[static_cast<std::size_t>(x)], Pattern(2 - k, x, 0)) << "lens " << i;
    }
  }
}

}  // namespace
