// Window limits and zoom fitting under the headless metrics (1920 x 1080 screen, caption 23,
// frame 4, minimum window 128 x 36).
#include <gtest/gtest.h>

#include "imagewindow/image_slots.h"

namespace {

TEST(Fitting, LimitsFromTheMetrics) {
  const WindowLimits normal = GetWindowLimits(kLimitScreen);
  // The lower limits are the minimum window less both 4-pixel frame edges, 128 - 8 = 120, and the
  // height also loses the caption, leaving 5. The upper limits take off the caption alone: 1080 -
  // 23 = 1057.
  EXPECT_EQ(normal.minWidth, 120);
  EXPECT_EQ(normal.minHeight, 36 - 8 - 23);
  EXPECT_EQ(normal.maxWidth, 1920);
  EXPECT_EQ(normal.maxHeight, 1057);
  const WindowLimits free = GetWindowLimits(kLimitFree);
  // Free mode goes from a single pixel up to twice the screen in each direction.
  EXPECT_EQ(free.minWidth, 1);
  EXPECT_EQ(free.minHeight, 1);
  EXPECT_EQ(free.maxWidth, 3840);
  EXPECT_EQ(free.maxHeight, 2160);
}

TEST(Fitting, Examples) {
  struct Case {
    int width, height, zoom, limitMode;
    bool fits;
    FittedZoom expected;
  };
  // Sizes round down. 10 x 10 needs 1200 % to reach the minimum width of 120; 4000 x 3000 is held
  // by its height, 1057 / 3000 = 35 %. 1 x 2000 has no answer on the screen: the width asks for
  // 12000 %, the height allows 52 %.
  const Case cases[] = {
      {10, 10, 100, kLimitScreen, true, {1200, 120, 120}},
      {4000, 3000, 100, kLimitScreen, true, {35, 1400, 1050}},
      {1, 2000, 100, kLimitScreen, false, {}},
      {800, 600, 50, kLimitScreen, true, {50, 400, 300}},
      {800, 600, 0, kLimitScreen, true, {15, 120, 90}},
      {800, 600, -40, kLimitScreen, true, {15, 120, 90}},
      {1600, 600, 100, kLimitScreen, true, {100, 1600, 600}},
      {1920, 1057, 100, kLimitScreen, true, {100, 1920, 1057}},
      {1921, 10, 100, kLimitScreen, true, {99, 1901, 9}},
      {4000, 3000, 100, kLimitFree, true, {72, 2880, 2160}},
      {1, 2000, 100, kLimitFree, true, {100, 1, 2000}},
      {1, 1, 1, kLimitFree, true, {100, 1, 1}},
      {3, 7, 33, kLimitFree, true, {34, 1, 2}},
      {30, 20, 444, kLimitScreen, true, {444, 133, 88}},  // exact: 30 * 4.44 * 100 / 30
      {64, 48, 209, kLimitScreen, true, {209, 133, 100}},
      {7, 3, 1, kLimitFree, true, {34, 2, 1}},  // below one pixel: X = Y = 1, then raised
  };
  for (const auto& c : cases) {
    // The -1 values cannot pass for a result, so a call that reports a fit but fills nothing in
    // fails below.
    FittedZoom fitted{-1, -1, -1};
    EXPECT_EQ(FitDisplayZoom(c.width, c.height, c.zoom, GetWindowLimits(c.limitMode), &fitted),
              c.fits)
        << c.width << "x" << c.height << " at " << c.zoom;
    if (!c.fits) continue;
    EXPECT_EQ(fitted.zoom, c.expected.zoom) << c.width << "x" << c.height << " at " << c.zoom;
    EXPECT_EQ(fitted.displayWidth, c.expected.displayWidth) << c.width << "x" << c.height;
    EXPECT_EQ(fitted.displayHeight, c.expected.displayHeight) << c.width << "x" << c.height;
  }
}

TEST(Fitting, HugeImagesDoNotWrapIntoTheLimits) {
  FittedZoom fitted;
  // 2000000000 * 100 is beyond 32 bits. No zoom can fit: the width needs far less than 1 %, the
  // height of 1 needs 500 %.
  EXPECT_FALSE(FitDisplayZoom(2000000000, 1, 100, GetWindowLimits(kLimitScreen), &fitted));
}

}  // namespace
