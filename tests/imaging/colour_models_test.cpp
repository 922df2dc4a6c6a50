// The colour models, from the values the framework documents.
#include <gtest/gtest.h>

#include "imaging/colour_models.h"

namespace {

// Channels must be 0 to 255, since nothing is masked and a larger one would spill into its
// neighbour. Rgb(18, 52, 86) is 0x123456.
constexpr int Rgb(int r, int g, int b) {
  return (r << 16) | (g << 8) | b;
}

struct HsvCase {
  int colour, h, s, v;
};

TEST(ColourModels, RgbToHsv) {
  // S is the largest channel minus the smallest, not scaled by V: (18, 52, 86) gives 86 - 18 = 68.
  // Its hue is 240 + 60 * (18 - 52) / 68 = 210. For (255, 0, 1) the hue is just below 0, wraps to
  // 359.8 and is cut to 359.
  const HsvCase cases[] = {
      {0x000000, 0, 0, 0},
      {0xFF0000, 0, 255, 255},
      {0x00FF00, 120, 255, 255},
      {0x0000FF, 240, 255, 255},
      {0x808080, 0, 0, 128},
      {Rgb(18, 52, 86), 210, 68, 86},
      {Rgb(255, 128, 0), 30, 255, 255},
      {Rgb(255, 0, 255), 300, 255, 255},
      {Rgb(255, 255, 0), 60, 255, 255},
      {Rgb(0, 255, 255), 180, 255, 255},
      {Rgb(255, 0, 1), 359, 255, 255},
  };
  for (const auto& c : cases) {
    int h, s, v;
    RgbToHsv(c.colour, &h, &s, &v);
    EXPECT_EQ(h, c.h) << std::hex << c.colour;
    EXPECT_EQ(s, c.s) << std::hex << c.colour;
    EXPECT_EQ(v, c.v) << std::hex << c.colour;
    EXPECT_EQ(GetHue(c.colour), c.h);
    EXPECT_EQ(GetSaturation(c.colour), c.s);
    EXPECT_EQ(GetValue(c.colour), c.v);
  }
}

// The steps 15, 17 and 5 all divide 255, so each channel reaches both of its ends. The risk is a
// slightly negative hue that wraps to 360 instead of 359.
TEST(ColourModels, HueStaysInRangeForEveryColourStep) {
  for (int r = 0; r < 256; r += 15) {
    for (int g = 0; g < 256; g += 17) {
      for (int b = 0; b < 256; b += 5) {
        const int h = GetHue(Rgb(r, g, b));
        ASSERT_GE(h, 0);
        ASSERT_LE(h, 359);
      }
    }
  }
}

TEST(ColourModels, HsvToRgbTruncates) {
  struct Case {
    int v, s, h, colour;
  };
  // The order is V, S, H, as in the call. For (255, 255, 30) green is 127.5, cut to 127; for (100,
  // 200, 10) it is 100 * 10 / 60 = 16.7, cut to 16.
  const Case cases[] = {
      {255, 255, 30, Rgb(255, 127, 0)}, {128, 0, 200, 0x808080},   {255, 255, 120, 0x00FF00},
      {255, 255, 0, 0xFF0000},          {255, 255, 240, 0x0000FF}, {255, 255, 300, 0xFF00FF},
      {100, 200, 10, Rgb(100, 16, 0)},  // S above V: m is raised to 0
  };
  for (const auto& c : cases) EXPECT_EQ(HsvToRgb(c.v, c.s, c.h), c.colour) << c.h;
}

TEST(ColourModels, Projections) {
  struct Case {
    int colour, y, cr, cb, u, v, i, q;
  };
  const Case cases[] = {
      {0xFFFFFF, 255, 0, 0, 0, 0, 0, 0},
      {0xFF0000, 76, 128, -42, -36, 157, 152, 53},
      {0x00FF00, 150, -106, -83, -73, -130, -69, -126},
      {0x0000FF, 29, -20, 128, 111, -25, -81, 74},
      {0x404040, 64, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LumaY(c.colour), c.y) << std::hex << c.colour;
    EXPECT_EQ(ChromaCr(c.colour), c.cr) << std::hex << c.colour;
    EXPECT_EQ(ChromaCb(c.colour), c.cb) << std::hex << c.colour;
    EXPECT_EQ(ChromaU(c.colour), c.u) << std::hex << c.colour;
    EXPECT_EQ(ChromaV(c.colour), c.v) << std::hex << c.colour;
    EXPECT_EQ(ChromaI(c.colour), c.i) << std::hex << c.colour;
    EXPECT_EQ(ChromaQ(c.colour), c.q) << std::hex << c.colour;
  }
  // Red's Cr of 127.5 becomes 128, but its complement's -127.5 becomes -127: halves round upward,
  // not away from zero.
  EXPECT_EQ(ChromaCr(0x00FFFF), -127);
}

TEST(ColourModels, InverseConversionsClampEachChannel) {
  EXPECT_EQ(YCrCbToRgb(128, 0, 0), 0x808080);
  EXPECT_EQ(YuvToRgb(128, 0, 0), 0x808080);
  EXPECT_EQ(YiqToRgb(128, 0, 0), 0x808080);
  // Red is 128 + 1.402 * 127 = 306, clamped to 255; green is 128 - 0.714 * 127 = 37.3, so 37.
  EXPECT_EQ(YCrCbToRgb(128, 127, 0), Rgb(255, 37, 128));
  EXPECT_EQ(YCrCbToRgb(128, -127, 0), Rgb(0, 219, 128));
  EXPECT_EQ(YCrCbToRgb(0, 0, 100), Rgb(0, 0, 177)) << "negative green clamps to 0, not a borrow";
  EXPECT_EQ(YuvToRgb(200, 0, 127), Rgb(200, 150, 255));
  EXPECT_EQ(YiqToRgb(200, 127, 127), Rgb(255, 79, 255));
}

}  // namespace
