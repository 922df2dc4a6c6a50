// STABLE's lens walk, its black triangle, and the diagonal writer it draws with.
#include <gtest/gtest.h>

#include <vector>

#include "app/app_state.h"
#include "app/image_access.h"
#include "app/stable_render.h"
#include "lenticular_env.h"

namespace {

using Rows = std::vector<std::vector<int>>;

TEST_F(Lenticular, SubpixelDiagonalReplacesOneChannelPerRow) {
  struct Case {
    int s;
    Rows expected;  // of a 2 x 3 image that starts as 0x123456 everywhere
  };
  constexpr int kBefore = 0x123456;
  const Case cases[] = {
      {-1, {{kBefore, kBefore}, {kBefore, kBefore}, {kBefore, kBefore}}},
      {0, {{0xAB3456, kBefore}, {0x12CD56, kBefore}, {0x1234EF, kBefore}}},
      {2, {{0x1234EF, kBefore}, {kBefore, 0xAB3456}, {kBefore, 0x12CD56}}},
      // Sub-pixels 6 and 7 lie past the right edge.
      {5, {{kBefore, 0x1234EF}, {kBefore, kBefore}, {kBefore, kBefore}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    DestroyAllImages();
    MakeImage(kResultSlot, 2, 3, [](int, int) { return kBefore; });
    PutSubpixelDiagonal(c.s, 0xABCDEF, 0);
    EXPECT_EQ(PixelRows(kResultSlot), c.expected);
  }
  DestroyAllImages();
  MakeImage(kResultSlot, 1, 6, [](int, int) { return 0; });
  PutSubpixelDiagonal(0, 0xFFFFFF, 1);
  EXPECT_EQ(PixelRows(kResultSlot), (Rows{{0}, {0}, {0}, {0xFF0000}, {0x00FF00}, {0x0000FF}}))
      << "row group 1 is rows 3 to 5";
}

// Width 2, height 3, pitch 5, two views (dt 2.5): columns 0, 1 show picture 0, columns 2, 3, 4
// picture 1 (the band at 2 blends with column 1, weight 0.5), and diagonal X + 1 takes column X.
TEST_F(Lenticular, StableWalksTheLensesColumnByColumn) {
  struct Case {
    const char* name;
    bool aa;
    Rows expected;
  };
  const Case cases[] = {
      {"AaOn",
       true,
       {{Rgb(0, 1, 12), Rgb(45, 91, 102)}, {Rgb(0, 0, 2), Rgb(10, 46, 92)}, {0, Rgb(0, 11, 47)}}},
      {"AaOff",
       false,
       {{Rgb(0, 1, 12), Rgb(80, 91, 102)}, {Rgb(0, 0, 2), Rgb(10, 81, 92)}, {0, Rgb(0, 11, 82)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DestroyAllImages();
    MakeImage(kWorkSlot, 12, 3, [](int x, int) { return Colour(10 * x); });
    MakeImage(kResultSlot, 2, 3, [](int, int) { return 0x123456; });
    Apply({2, 3, 5.0, c.aa});
    RenderStable();
    EXPECT_EQ(PixelRows(kResultSlot), c.expected);
    EXPECT_EQ(CurrentImage, kResultSlot);
  }
}

// Row group r starts at diagonal 1 + 3 r, so the sub-pixels left of it stay black.
TEST_F(Lenticular, StableLeavesABlackTriangleAtTheLowerLeft) {
  MakeImage(kWorkSlot, 24, 6, [](int, int) { return 0xFFFFFF; });
  MakeImage(kResultSlot, 4, 6, [](int, int) { return 0x123456; });
  App.width = 4;
  App.height = 6;
  App.pitch = 4.0;
  RenderStable();
  constexpr int kWhite = 0xFFFFFF;
  const Rows expected = {
      {0x00FFFF, kWhite, kWhite, kWhite}, {0x0000FF, kWhite, kWhite, kWhite},
      {0, kWhite, kWhite, kWhite},        {0, 0x00FFFF, kWhite, kWhite},
      {0, 0x0000FF, kWhite, kWhite},      {0, 0, kWhite, kWhite},
  };
  EXPECT_EQ(PixelRows(kResultSlot), expected);
}

TEST_F(Lenticular, StableLoopShowsPictureZeroInBandOne) {
  MakeImage(kWorkSlot, 12, 3, [](int x, int) { return x < 6 ? Colour(10) : Colour(200); });
  MakeImage(kResultSlot, 2, 3, [](int, int) { return 0; });
  Apply({2, 3, 5.0, false, true, 1});
  RenderStable();
  // Columns 0 and 1 (band 0) now show picture 1, columns 2 ... 4 (band 1) picture 0.
  EXPECT_EQ(PixelRows(kResultSlot)[0], (std::vector<int>{Rgb(0, 201, 202), Colour(10)}));
}

}  // namespace

namespace {

// The program's default size: row group 159 starts at diagonal 478.
TEST_F(Lenticular, StableTriangleAtTheDefaultSize) {
  MakeImage(kWorkSlot, 4800, 480, [](int, int) { return 0xFFFFFF; });
  MakeImage(kResultSlot, 800, 480, [](int, int) { return 0x123456; });
  RenderStable();
  SelectIfExists(kResultSlot);
  for (int y = 477; y < 480; ++y) {
    for (int x = 0; x < 159; ++x) ASSERT_EQ(GUV_GetPixel(x, y), 0) << x << ", " << y;
  }
  EXPECT_EQ(GUV_GetPixel(159, 477), 0x00FFFF);
  EXPECT_EQ(GUV_GetPixel(159, 478), 0x0000FF);
  EXPECT_EQ(GUV_GetPixel(159, 479), 0);
  EXPECT_EQ(GUV_GetPixel(160, 479), 0xFFFFFF);
  EXPECT_EQ(GUV_GetPixel(1, 0), 0xFFFFFF);
}

}  // namespace
