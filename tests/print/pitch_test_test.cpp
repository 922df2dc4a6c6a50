// Pitch-test sheets: each strip's period along a row, measured by its spectrum, is DPI / LPI
// of its label; the labels are drawn beside the strips, in order.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "print/pitch_test.h"

namespace {

// The period, in pixels, of the strongest frequency of `row` (mean removed), found by a
// coarse scan of the spectrum and refined by golden-section search on its magnitude.
double PeriodOf(const std::vector<double>& row, double lowest, double highest) {
  // A row of grey levels has a large constant part, which would leak into the sum at periods that
  // do not fit the row a whole number of times. The row must not be empty.
  double mean = 0;
  for (double v : row) mean += v;
  mean /= row.size();
  // Magnitude of the row's Fourier sum at one period. The half pixel only turns the sum by a fixed
  // angle, so it does not change the result.
  const auto power = [&](double period) {
    std::complex<double> sum = 0;
    for (std::size_t x = 0; x < row.size(); ++x)
      sum += (row[x] - mean) * std::polar(1.0, -2 * M_PI * (x + 0.5) / period);
    return std::abs(sum);
  };
  double best = lowest;
  const double step = 0.002;
  for (double p = lowest; p <= highest; p += step)
    if (power(p) > power(best)) best = p;
  // The peak lies within one scan step of the best sample, so the bracket is 0.004 pixels wide.
  // Golden-section search needs a single peak inside it, which is why the scan comes first.
  double a = best - step, b = best + step;
  const double g = (std::sqrt(5.0) - 1) / 2;
  for (int i = 0; i < 60; ++i) {
    const double c = b - g * (b - a);
    const double d = a + g * (b - a);
    // c lies left of d, so the larger magnitude tells which end can be dropped. Each pass keeps
    // about 0.618 of the bracket, and 60 passes bring it down to rounding error.
    if (power(c) > power(d))
      b = d;
    else
      a = c;
  }
  return (a + b) / 2;
}

TEST(PitchTest, EachStripsPeriodIsDpiOverItsLpi) {
  print::PitchTestRequest request;
  request.dpi = *print::ParseExactDecimal("600");
  request.nominal = *print::ParseExactDecimal("60");
  request.range = *print::ParseExactDecimal("0.5");
  request.step = *print::ParseExactDecimal("0.1");
  auto made = print::PitchTestSheet::Make(request);
  ASSERT_TRUE(std::holds_alternative<print::PitchTestSheet>(made)) << std::get<std::string>(made);
  const auto& sheet = std::get<print::PitchTestSheet>(made);
  // 59.5 to 60.5 in steps of 0.1 is 11 pitches, both ends included; the other 8 strips are the
  // phase strips, stored after them.
  EXPECT_EQ(sheet.PitchStripCount(), 11);
  EXPECT_EQ(sheet.Strips().size(), 11u + 8u);
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(sheet.Width()) * 3);
  double previousLpi = 0;
  int previousTop = -1;
  for (int i = 0; i < sheet.PitchStripCount(); ++i) {
    const print::PitchStrip& strip = sheet.Strips()[static_cast<std::size_t>(i)];
    // In order, down the sheet.
    EXPECT_GT(strip.lpi.Value(), previousLpi);
    EXPECT_GT(strip.top, previousTop);
    previousLpi = strip.lpi.Value();
    previousTop = strip.top;
    const int y = strip.top + strip.height / 2;
    // One row lands at the start of the buffer, so column x has its red byte at x * 3.
    sheet.RenderRows(y, 1, rgb.data());
    std::vector<double> row;
    for (int x = sheet.StripLeft(); x < sheet.StripLeft() + sheet.StripWidth(); ++x)
      row.push_back(rgb[static_cast<std::size_t>(x) * 3]);
    // Neighbouring strips differ by at least 0.016 pixels in period (600 / 60.4 - 600 / 60.5), so
    // a tolerance of 0.01 also catches a strip that carries its neighbour's label.
    const double expected = 600 / strip.lpi.Value();
    EXPECT_NEAR(PeriodOf(row, expected - 0.3, expected + 0.3), expected, 0.01) << strip.label;
    // The label: ink left of the strip on the strip's middle row.
    int ink = 0;
    for (int x = sheet.LabelLeft(); x < sheet.StripLeft(); ++x)
      if (rgb[static_cast<std::size_t>(x) * 3] < 128) ++ink;
    EXPECT_GT(ink, 5) << strip.label;
    EXPECT_GT(strip.labelBitmap.width, strip.labelBitmap.height) << strip.label;
  }
  EXPECT_EQ(sheet.Strips()[0].label, "59.5 LPI");
  // Index 11 is the first strip after the pitch strips; phases advance by an eighth of a lens.
  EXPECT_EQ(sheet.Strips()[11].label, "phase 0.000");
  EXPECT_EQ(sheet.Strips()[12].label, "phase 0.125");
}

TEST(PitchTest, FiducialsAreDrawnWhereTheLayoutSays) {
  auto made = print::PitchTestSheet::Make({});
  ASSERT_TRUE(std::holds_alternative<print::PitchTestSheet>(made));
  const auto& sheet = std::get<print::PitchTestSheet>(made);
  ASSERT_EQ(sheet.Fiducials().size(), 6u);
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(sheet.Width()) * 3);
  // Coordinates are cut to whole pixels, and each call renders its row over the last one in the
  // shared buffer.
  const auto grey = [&](double x, double y) {
    sheet.RenderRows(static_cast<int>(y), 1, rgb.data());
    return rgb[static_cast<std::size_t>(x) * 3];
  };
  for (const print::Fiducial& mark : sheet.Fiducials()) {
    const double r = mark.diameter / 2.0;
    EXPECT_EQ(grey(mark.x, mark.y), 0) << mark.name;
    // Black at 0.7 of the radius as well as at the centre rules out a dot much too small.
    EXPECT_EQ(grey(mark.x + 0.7 * r, mark.y), 0) << mark.name;
    // White around it for a radius: nothing else of the sheet comes near a mark.
    for (const double dx : {-1.9 * r, 1.9 * r})
      for (const double dy : {-1.9 * r, 0.0, 1.9 * r})
        EXPECT_EQ(grey(mark.x + dx, mark.y + dy), 255) << mark.name << " " << dx << " " << dy;
  }
  // The parts are matched as exact text, so spacing and number format count too. Phase 0.375 is
  // the fourth of the eighths.
  const std::string json = sheet.LayoutJson();
  for (const char* part :
       {"\"top-left\"", "\"left-middle\"", "\"bottom-right\"", "\"label\": \"60.00 LPI\"",
        "\"kind\": \"phase\", \"lpi\": 60, \"phase\": 0.375"})
    EXPECT_NE(json.find(part), std::string::npos) << part;
}

TEST(PitchTest, SheetsTooSmallOrRangesTooWideAreRefused) {
  struct Case {
    const char* range;
    const char* step;
    const char* sheet;
    const char* says;
  };
  // Each row trips a different check, told apart by a word of its message: a zero step, a range
  // wider than the nominal pitch, 10001 strips, and 101 strips on a small sheet.
  const Case cases[] = {
      {"0.5", "0", "A4", "step"},
      {"70", "1", "A4", "lowest"},
      {"5", "0.001", "A4", "strips"},
      {"0.5", "0.01", "100x60", "too short"},
  };
  for (const Case& c : cases) {
    print::PitchTestRequest request;
    request.range = *print::ParseExactDecimal(c.range);
    request.step = *print::ParseExactDecimal(c.step);
    request.sheet = *print::ParseSheetSize(c.sheet);
    auto made = print::PitchTestSheet::Make(request);
    ASSERT_TRUE(std::holds_alternative<std::string>(made)) << c.says;
    EXPECT_NE(std::get<std::string>(made).find(c.says), std::string::npos)
        << std::get<std::string>(made);
  }
  EXPECT_FALSE(print::ParseSheetSize("A5").has_value());
  EXPECT_NEAR(print::ParseSheetSize("letter")->widthMm, 215.9, 1e-9);
}

}  // namespace
