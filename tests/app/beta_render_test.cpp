// BETA's render of a two-picture work image whose pixels are known, for a geometry small
// enough to follow by hand: width 2, height 3 (one row group), pitch 5, two views.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "app/app_state.h"
#include "app/beta_render.h"
#include "app/image_access.h"
#include "app/interlace_maps.h"
#include "lenticular_env.h"

namespace {

using Diagonals = std::array<int, 6>;

// Picture 0's column c is Colour(10 (c + 1)), picture 1's Colour(100 + 10 (c + 1)).
int WorkPixel(int x, int) {
  return Colour(x < 6 ? 10 * (x + 1) : 100 + 10 * (x - 5));
}

void MakeWindows(int width, int height) {
  // As in a fresh process: the second sample's column map holds only what builds wrote.
  std::fill(std::begin(Maps.aa_map), std::end(Maps.aa_map), 0);
  MakeImage(kWorkSlot, 3 * 2 * width, height, WorkPixel);
  MakeImage(kResultSlot, width, height, [](int, int) { return 0x123456; });
  for (int slot = kPosMapSlot; slot <= kSecondPosMapSlot; ++slot) {
    MakeImage(slot, 3 * width, height / 3, [](int, int) { return 0; });
  }
}

// Channel c of pixel j in row k of a row group comes from diagonal 3 j + c - k, and is 0 where
// that is below 0.
std::vector<std::vector<int>> Interlaced(const Diagonals& diagonals) {
  std::vector<std::vector<int>> rows(3, std::vector<int>(2, 0));
  constexpr int kMasks[3] = {0xFF0000, 0x00FF00, 0x0000FF};
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 2; ++j) {
      for (int c = 0; c < 3; ++c) {
        const int d = 3 * j + c - k;
        if (d >= 0) rows[k][j] |= diagonals[d] & kMasks[c];
      }
    }
  }
  return rows;
}

struct RenderCase {
  const char* name;
  bool aa;
  bool loop;
  int view_pos;
  Diagonals diagonals;
};

// Positions 3 ... 8 of the walk (dt 2.5) are in bands 1, 1, 0, 0, 1, 1; bands start at 5
// (frac 0, after band 1) and 7 (frac 0.5, after band 0).
const RenderCase kCases[] = {
    {"AaOff",
     false,
     false,
     0,
     {Colour(110), Colour(120), Colour(30), Colour(40), Colour(150), Colour(160)}},
    // Diagonal 4 blends picture 1's column 4 with picture 0's column 4 half and half.
    {"AaOn",
     true,
     false,
     0,
     {Colour(110), Colour(120), Colour(30), Colour(40), Colour(100), Colour(160)}},
    // Band index 1 shows picture 0, band 0 picture 1.
    {"LoopFromViewOne",
     true,
     true,
     1,
     {Colour(10), Colour(20), Colour(130), Colour(140), Colour(100), Colour(60)}},
    // Without loop band 1 shows picture 2, which is black.
    {"PastTheLastPicture", true, false, 1, {0, 0, Colour(130), Colour(140), Rgb(75, 75, 76), 0}},
    {"PastTheLastPictureAaOff", false, false, 1, {0, 0, Colour(130), Colour(140), 0, 0}},
};

TEST_F(Lenticular, BetaRendersTheDiagonalsOfTheWorkImage) {
  for (const RenderCase& c : kCases) {
    SCOPED_TRACE(c.name);
    DestroyAllImages();
    MakeWindows(2, 3);
    Apply({2, 3, 5.0, c.aa, c.loop, c.view_pos});
    BuildBetaMaps();
    if (!c.aa) {
      // Without aa the boundary flags are not read: flags everywhere change nothing.
      SelectIfExists(kBoundaryMapSlot);
      for (int x = 0; x < 6; ++x) GUV_SetPixel(x, 0, 0xFFFFFF);
    }
    RenderBeta();
    EXPECT_EQ(PixelRows(kResultSlot), Interlaced(c.diagonals));
  }
}

TEST_F(Lenticular, BetaLeavesTheLeftEdgeChannelsOfTheLowerRowsAtZero) {
  MakeWindows(2, 3);
  App.width = 2;
  App.height = 3;
  App.pitch = 5.0;
  App.aa = false;
  BuildBetaMaps();
  RenderBeta();
  const auto rows = PixelRows(kResultSlot);
  EXPECT_EQ(rows[0][0], Rgb(110, 121, 32));
  EXPECT_EQ(rows[1][0], Rgb(0, 111, 122));
  EXPECT_EQ(rows[2][0], Rgb(0, 0, 112));
  EXPECT_EQ(rows[2][1], Rgb(120, 31, 42));
  EXPECT_EQ(CurrentImage, kResultSlot) << "saving relies on the result being current";
}

TEST_F(Lenticular, BetaLeavesRowsBeyondTheLastRowGroup) {
  MakeWindows(2, 4);
  App.width = 2;
  App.height = 4;
  BuildBetaMaps();
  RenderBeta();
  const auto rows = PixelRows(kResultSlot);
  for (int y = 0; y < 3; ++y) EXPECT_NE(rows[y][1], 0x123456) << y;
  EXPECT_EQ(rows[3], (std::vector<int>{0x123456, 0x123456}));
}

}  // namespace

namespace {

// 481 rows make 160 row groups; the last row is not part of any.
TEST_F(Lenticular, BetaWritesEveryRowGroupOfALargeResult) {
  MakeImage(kWorkSlot, 1200, 481, [](int, int) { return 0xFFFFFF; });
  MakeImage(kResultSlot, 200, 481, [](int, int) { return 0x123456; });
  for (int slot = kPosMapSlot; slot <= kSecondPosMapSlot; ++slot) {
    MakeImage(slot, 600, 160, [](int, int) { return 0; });
  }
  App.width = 200;
  App.height = 481;
  BuildBetaMaps();
  RenderBeta();
  SelectIfExists(kResultSlot);
  for (int y = 0; y < 480; ++y) EXPECT_NE(GUV_GetPixel(199, y), 0x123456) << y;
  for (int x = 0; x < 200; ++x) ASSERT_EQ(GUV_GetPixel(x, 480), 0x123456) << x;
}

}  // namespace
