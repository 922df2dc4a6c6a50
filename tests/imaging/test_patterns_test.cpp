// The test patterns' documented values, on stand-in images.
#include <gtest/gtest.h>

#include "imaging/colour_models.h"
#include "imaging/test_patterns.h"
#include "tests/support/fake_image.h"

namespace {

// Draws the test patterns on FakeImages of chosen sizes and compares single pixels with values
// worked out by hand or through HsvToRgb. A pattern function takes no arguments and fills the
// current image, so the FakeImage must exist before the call, and its size and depth decide the
// expected numbers.
TEST(TestPatterns, RgbCorners) {
  FakeImage image(256, 256);
  TestPatternRgb();
  EXPECT_EQ(GUV_GetPixel(0, 0), 0x0000FF);
  // The ramps divide by the size, not the size minus one: red is 255 * 255 / 256 = 254, and blue
  // is 255 - 255 * 510 / 512 = 1.
  EXPECT_EQ(GUV_GetPixel(255, 255), (254 << 16) | (254 << 8) | 1);
  EXPECT_EQ(GUV_GetPixel(255, 0), 0xFE0080);
}

TEST(TestPatterns, RgbOnEightBitKeepsBlue) {
  FakeImage image(4, 4, 8);
  TestPatternRgb();
  EXPECT_EQ(GUV_GetPixel(0, 0), 255);
  EXPECT_EQ(GUV_GetPixel(3, 3), 255 - 255 * 6 / 8);
}

TEST(TestPatterns, HsvRunsFromWhiteOverColourToBlack) {
  FakeImage image(360, 20);
  TestPatternHsv();
  EXPECT_EQ(GUV_GetPixel(0, 0), 0xFFFFFF);
  EXPECT_EQ(GUV_GetPixel(0, 10), 0xFF0000) << "full colour at the middle";
  // Row 19 is 9 of 10 rows below the middle, so the value is 255 - 229 = 26 and the last row is
  // not quite black.
  EXPECT_EQ(GUV_GetPixel(0, 19), HsvToRgb(255 - 255 * 9 / 10, 255, 0));
  // The hue fits x * 359 / 360 rounded down: column 120 gives 119, and column 359 gives 358.
  EXPECT_EQ(GetHue(GUV_GetPixel(120, 10)), 119);
}

TEST(TestPatterns, HsvOnOneRowShowsFullColour) {
  FakeImage image(360, 1);
  TestPatternHsv();
  // Half of one row is 0 in integer division, so row 0 counts as the middle and shows red, not
  // white.
  EXPECT_EQ(GUV_GetPixel(0, 0), 0xFF0000);
  EXPECT_EQ(GUV_GetPixel(359, 0), HsvToRgb(255, 255, 358));
}

// Values from the inverse conversions; the corners saturate toward white.
TEST(TestPatterns, ColourPlanes) {
  struct Case {
    void (*pattern)();
    int nearCentre, oppositeSide, topLeft;
  };
  const Case cases[] = {
      {TestPatternYCrCb, 0x461E43, 0x163E19, 0xFFFFB0},
      {TestPatternYuv, 0x411F46, 0x1B3D16, 0xFFFF90},
      {TestPatternYiq, 0x462131, 0x163B2B, 0xFFFF1D},
  };
  for (const auto& c : cases) {
    FakeImage image(41, 30);
    c.pattern();
    EXPECT_EQ(GUV_GetPixel(20, 15), 0) << "black at the centre";
    // This point and the next mirror each other about the centre (20, 15), so a swapped or flipped
    // axis changes both.
    EXPECT_EQ(GUV_GetPixel(22, 13), c.nearCentre);
    EXPECT_EQ(GUV_GetPixel(18, 17), c.oppositeSide);
    EXPECT_EQ(GUV_GetPixel(0, 0), c.topLeft);
    EXPECT_EQ(GUV_GetPixel(40, 0), 0xFFFFFF);
  }
}

TEST(TestPatterns, GreyRampsOnThirtyTwoBits) {
  FakeImage image(100, 10);
  TestPatternGrey();
  for (int y = 0; y < 5; ++y) EXPECT_EQ(GUV_GetPixel(0, y), 0);
  for (int y = 5; y < 10; ++y) EXPECT_EQ(GUV_GetPixel(0, y), 0xFFFFFF);
  // 255 * 50 / 100 rounds down to 127, and the lower ramp is its complement, 255 - 127 = 128.
  EXPECT_EQ(GUV_GetPixel(50, 0), 127 * 0x010101);
  EXPECT_EQ(GUV_GetPixel(50, 9), 128 * 0x010101);
}

TEST(TestPatterns, FreeCurrentSlotIsLeftAlone) {
  FakeImage image(8, 8);
  image.Free();
  for (auto pattern : {TestPatternRgb, TestPatternHsv, TestPatternYCrCb, TestPatternYuv,
                       TestPatternYiq, TestPatternGrey}) {
    pattern();
  }
  image.Reuse(8, 8);
  EXPECT_EQ(image.CountOtherThan(0), 0);
}

}  // namespace
