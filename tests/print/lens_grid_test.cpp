// The view index of every pixel against plain rational arithmetic: u as a reduced fraction,
// built term by term from the decimals as written, never from the grid's own common
// denominator or its running remainder.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "print/exact_decimal.h"
#include "print/lens_grid.h"

namespace {

using Wide = __int128;

Wide Gcd(Wide a, Wide b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const Wide t = a % b;
    a = b;
    b = t;
  }
  return a;
}

struct Rational {
  Wide num, den;  // den > 0, reduced
  static Rational Of(Wide num, Wide den) {
    const Wide g = Gcd(num, den);
    return {num / g, den / g};
  }
  Rational operator+(const Rational& o) const { return Of(num * o.den + o.num * den, den * o.den); }
  Rational operator*(const Rational& o) const { return Of(num * o.num, den * o.den); }
};

Rational OfDecimal(const print::ExactDecimal& d) {
  return Rational::Of(d.digits, d.PowerOfTen());
}

// floor(frac(u) * N), u = ((x + 1/2) + (y + 1/2) t) * LPI / DPI + phase.
int ReferenceView(const print::LensSettings& s, Rational tangent, long x, long y) {
  const Rational position = Rational::Of(2 * x + 1, 2) + Rational::Of(2 * y + 1, 2) * tangent;
  const Rational perPixel = OfDecimal(s.lpi) * Rational::Of(s.dpiX.PowerOfTen(), s.dpiX.digits);
  const Rational u = position * perPixel + OfDecimal(s.phase);
  Wide rest = u.num % u.den;
  if (rest < 0) rest += u.den;
  const int view = static_cast<int>(rest * s.views / u.den);
  return s.reversed ? s.views - 1 - view : view;
}

print::ExactDecimal Decimal(const char* text) {
  return *print::ParseExactDecimal(text);
}

print::LensSettings Settings(const char* lpi, const char* dpi, const char* phase, int views) {
  print::LensSettings s;
  s.lpi = Decimal(lpi);
  s.dpiX = s.dpiY = Decimal(dpi);
  s.phase = Decimal(phase);
  s.views = views;
  return s;
}

TEST(LensGrid, EveryColumnOfAOneMetrePrintIsTheRationalView) {
  for (const char* lpi : {"60.12", "75", "40.0123"}) {
    for (const char* dpi : {"600", "720", "1200", "2400"}) {
      for (const char* phase : {"0", "0.25", "0.999"}) {
        const print::LensSettings s = Settings(lpi, dpi, phase, 12);
        const print::LensGrid grid(s);
        const int width = static_cast<int>(std::lround(1000 / 25.4 * Decimal(dpi).Value()));
        std::vector<std::uint16_t> views(static_cast<std::size_t>(width));
        grid.ViewsOfRow(0, width, views.data());
        int wrong = 0;
        for (int x = 0; x < width; ++x)
          if (views[x] != ReferenceView(s, {0, 1}, x, 0)) ++wrong;
        EXPECT_EQ(wrong, 0) << lpi << " LPI at " << dpi << " dpi, phase " << phase;
      }
    }
  }
}

TEST(LensGrid, EveryPixelOfASlantedPrintIsTheRationalView) {
  for (const bool reversed : {false, true}) {
    print::LensSettings s = Settings("60.12", "600", "0.25", 7);
    s.slantDegrees = 3.5;
    s.reversed = reversed;
    const print::LensGrid grid(s);
    const Rational tangent =
        Rational::Of(print::SlantTangentTicks(s), Wide{1} << print::kTangentBits);
    EXPECT_NEAR(static_cast<double>(tangent.num) / static_cast<double>(tangent.den),
                std::tan(3.5 * M_PI / 180), 1e-9);
    constexpr int kSide = 2000;
    std::vector<std::uint16_t> views(kSide);
    int wrong = 0;
    for (int y = 0; y < kSide; ++y) {
      grid.ViewsOfRow(y, kSide, views.data());
      for (int x = 0; x < kSide; ++x)
        if (views[x] != ReferenceView(s, tangent, x, y)) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << (reversed ? "reversed" : "in order");
  }
}

// Pixels per lens, the phase's shift and the slant's lean, in the numbers a person checks.
TEST(LensGrid, GeometryInPrinterPixels) {
  struct Case {
    const char* lpi;
    const char* dpi;
    const char* phase;
    double slant;
    int views;
    int x, y;
    int view;
  };
  const Case cases[] = {
      // 60 LPI at 600 dpi: 10 pixels a lens, 2 views of 5 pixels.
      {"60", "600", "0", 0, 2, 0, 0, 0},
      {"60", "600", "0", 0, 2, 4, 0, 0},
      {"60", "600", "0", 0, 2, 5, 0, 1},
      {"60", "600", "0", 0, 2, 9, 0, 1},
      {"60", "600", "0", 0, 2, 10, 0, 0},
      // Phase 0.5 moves the lens by half its width: pixel 0 starts in view 1.
      {"60", "600", "0.5", 0, 2, 0, 0, 1},
      {"60", "600", "0.5", 0, 2, 5, 0, 0},
      // 50 LPI at 600 dpi: 12 pixels a lens, 3 views of 4.
      {"50", "600", "0", 0, 3, 3, 0, 0},
      {"50", "600", "0", 0, 3, 4, 0, 1},
      {"50", "600", "0", 0, 3, 8, 0, 2},
      // 45 degrees right: each row down moves one column's worth along the lens.
      {"60", "600", "0", 44.999999, 2, 4, 1, 1},
      {"60", "600", "0", -44.999999, 2, 5, 1, 0},
      // The last column of a 1 m print at 2400 dpi, 60.12 LPI: u = 94487.5 * 0.02505 = 2366.91.
      {"60.12", "2400", "0", 0, 12, 94487, 0, 10},
  };
  for (const Case& c : cases) {
    print::LensSettings s = Settings(c.lpi, c.dpi, c.phase, c.views);
    s.slantDegrees = c.slant;
    const print::LensGrid grid(s);
    EXPECT_EQ(grid.ViewAt(c.x, c.y), c.view)
        << c.lpi << " LPI " << c.dpi << " dpi phase " << c.phase << " slant " << c.slant << " at ("
        << c.x << ", " << c.y << ")";
  }
}

TEST(LensGrid, BlendSharesAreTheCoveredFractions) {
  // 60 LPI at 600 dpi, 4 views: a strip is 2.5 pixels wide, so pixel 2 ([2, 3) in pixels)
  // is half view 0 and half view 1.
  const print::LensGrid grid(Settings("60", "600", "0", 4));
  std::vector<print::ViewShare> shares;
  grid.BlendOfPixel(2, 0, &shares);
  ASSERT_EQ(shares.size(), 2u);
  EXPECT_EQ(shares[0].view, 0);
  EXPECT_NEAR(shares[0].weight, 0.5, 1e-9);
  EXPECT_EQ(shares[1].view, 1);
  EXPECT_NEAR(shares[1].weight, 0.5, 1e-9);
  grid.BlendOfPixel(0, 0, &shares);
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].view, 0);
  // Across the lens edge: pixel 9 ([9, 10)) is all view 3, pixel 10 all view 0.
  grid.BlendOfPixel(9, 0, &shares);
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].view, 3);
}

TEST(LensGrid, SettingsOutsideTheirRangesAreNamed) {
  struct Case {
    const char* lpi;
    const char* dpi;
    const char* phase;
    double slant;
    int views;
    const char* names;
  };
  const Case cases[] = {
      {"0", "600", "0", 0, 2, "lens pitch"},
      {"-1", "600", "0", 0, 2, "lens pitch"},
      {"60", "0", "0", 0, 2, "printer resolution"},
      {"60", "600.123", "0", 0, 2, "resolution"},
      {"60", "600", "1", 0, 2, "phase"},
      {"60", "600", "0", 45, 2, "slant"},
      {"60", "600", "0", NAN, 2, "slant"},
      {"60", "600", "0", 0, 0, "views"},
      {"60", "600", "0", 0, 257, "views"},
  };
  for (const Case& c : cases) {
    print::LensSettings s = Settings(c.lpi, c.dpi, c.phase, c.views);
    s.slantDegrees = c.slant;
    const auto why = print::CheckLensSettings(s);
    ASSERT_TRUE(why.has_value()) << c.names;
    EXPECT_NE(why->find(c.names), std::string::npos) << *why;
  }
  EXPECT_FALSE(print::CheckLensSettings(Settings("60.12", "2400", "0.999", 12)).has_value());
}

TEST(ExactDecimal, ParsesPlainDecimalsOnly) {
  struct Case {
    const char* text;
    bool ok;
    std::int64_t digits;
    int scale;
  };
  const Case cases[] = {
      {"60.12", true, 6012, 2}, {"60.10", true, 601, 1},    {"600", true, 600, 0},
      {"-0.5", true, -5, 1},    {".25", true, 25, 2},       {"0.999", true, 999, 3},
      {"nan", false, 0, 0},     {"inf", false, 0, 0},       {"1e3", false, 0, 0},
      {"", false, 0, 0},        {".", false, 0, 0},         {"1.2.3", false, 0, 0},
      {" 60", false, 0, 0},     {"1.1234567", false, 0, 0},
  };
  for (const Case& c : cases) {
    const auto value = print::ParseExactDecimal(c.text);
    ASSERT_EQ(value.has_value(), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(value->digits, c.digits) << c.text;
    EXPECT_EQ(value->scale, c.scale) << c.text;
  }
  EXPECT_EQ(print::DecimalText(*print::ParseExactDecimal("60.12")), "60.12");
  EXPECT_EQ(print::DecimalText(*print::ParseExactDecimal("-0.05")), "-0.05");
}

}  // namespace
