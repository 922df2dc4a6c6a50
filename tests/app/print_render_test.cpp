// PRINT's mirrored band walk and its render of a work image at scale 1.
#include <gtest/gtest.h>

#include <vector>

#include "app/app_state.h"
#include "app/image_access.h"
#include "app/interlace_maps.h"
#include "app/print_render.h"
#include "lenticular_env.h"

namespace {

std::vector<int> Prefix(const int* map, int count) {
  return std::vector<int>(map, map + count);
}

TEST_F(Lenticular, PrintWalkMirrorsEachBand) {
  struct Case {
    const char* name;
    double pitch;
    std::vector<int> point_map, band_starts;
  };
  const Case cases[] = {
      {"DefaultPitch", 9.9383, {4, 3, 2, 1, 9, 8, 7, 6, 5, 14, 13, 12, 11, 10, 19, 18}, {4, 9, 14}},
      // dt 0.75: no band ever starts, the columns count down from 0.
      {"BandBelowOneColumn",
       1.5,
       {0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15},
       {}},
  };
  App.width = 16;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App.pitch = c.pitch;
    RenderPrint();
    EXPECT_EQ(Prefix(Maps.point_map, 16), c.point_map);
    std::vector<int> starts;
    for (int x = 0; x < 16; ++x) {
      if (Maps.th_flg_map[x] != 0) starts.push_back(x);
    }
    EXPECT_EQ(starts, c.band_starts);
  }
  App.pitch = 9.9383;
  RenderPrint();
  EXPECT_EQ(Maps.th_flg_map[4], 1);
  EXPECT_EQ(Maps.aa_map[4], 0) << "where the first band's reversed columns would go on";
  EXPECT_EQ(Maps.aa_map[9], 4);
  EXPECT_EQ(Maps.aa_pos_map[9], 1);
  EXPECT_NEAR(Maps.frac[9], 0.9383, 1e-9);
  EXPECT_EQ(Prefix(Maps.pos_map, 10), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 0}));
}

// Width 6, pitch 5, two views (dt 2.5): bands cover columns 0-1 (source columns 2, 1), 2-4
// (5, 4, 3) and 5 (7); the band at 2 starts with frac 0.5, the one at 5 with frac 0.
TEST_F(Lenticular, PrintRendersWholeRowsButTheLast) {
  struct Case {
    const char* name;
    bool aa, loop;
    int view_pos;
    std::vector<int> row_bases;  // row y shows Colour(base + y); -1 for black
  };
  const Case cases[] = {
      {"AaOff", false, false, 0, {20, 10, 110, 100, 90, 70}},
      {"AaOn", true, false, 0, {20, 10, 55, 100, 90, 70}},
      // Band 1 shows picture 0; column 7 of picture 1 lies past the work image.
      {"LoopFromViewOne", true, true, 1, {80, 70, 55, 40, 30, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DestroyAllImages();
    MakeImage(kWorkSlot, 12, 3, [](int x, int y) { return Colour(10 * x + y); });
    MakeImage(kResultSlot, 6, 3, [](int, int) { return 0x123456; });
    Apply({6, 3, 5.0, c.aa, c.loop, c.view_pos});
    App.scale = 1;
    RenderPrint();
    std::vector<std::vector<int>> expected(3);
    for (int y = 0; y < 2; ++y) {
      for (int base : c.row_bases) expected[y].push_back(base < 0 ? 0 : Colour(base + y));
    }
    expected[2].assign(6, 0x123456);
    EXPECT_EQ(PixelRows(kResultSlot), expected);
    EXPECT_EQ(CurrentImage, kResultSlot);
  }
}

}  // namespace
