// BETA's band walk and the map windows drawn from it.
#include <gtest/gtest.h>

#include <vector>

#include "app/app_state.h"
#include "app/beta_render.h"
#include "app/image_access.h"
#include "app/interlace_maps.h"
#include "lenticular_env.h"

namespace {

// One expected band start: the first position of the new band, the band that ended just before it,
// and the fraction cut off when the multiple of dt was truncated to that position.
struct Boundary {
  int position;
  int ending_band;
  double frac;
};

struct WalkCase {
  const char* name;
  double pitch;
  int view_num;
  std::vector<Boundary> boundaries;  // every band start among the first 26 positions
};

void ExpectWalk(const WalkCase& c) {
  SCOPED_TRACE(c.name);
  constexpr int kPositions = 26;
  int band = 0;
  auto next = c.boundaries.begin();
  for (int p = 0; p < kPositions; ++p) {
    // The second sample's maps and frac are compared at boundaries only, because between them they
    // may still hold an earlier case's values.
    if (next != c.boundaries.end() && next->position == p) {
      EXPECT_EQ(Maps.th_flg_map[p], 0xFFFFFF) << p;
      EXPECT_EQ(Maps.aa_map[p], p);
      EXPECT_EQ(Maps.aa_pos_map[p], next->ending_band) << p;
      EXPECT_NEAR(Maps.frac[p], next->frac, 1e-9) << p;
      // The new band counts from the boundary position itself, so this precedes the pos_map check.
      // With three views, band 2 ending at position 9 makes 9 start band 0.
      band = (next->ending_band + 1) % c.view_num;
      ++next;
    } else {
      EXPECT_EQ(Maps.th_flg_map[p], 0) << p;
    }
    EXPECT_EQ(Maps.pos_map[p], band) << p;
    EXPECT_EQ(Maps.point_map[p], p);
  }
  EXPECT_EQ(next, c.boundaries.end()) << "the case lists only positions below 26";
}

TEST_F(Lenticular, BandWalkFindsTheBoundaries) {
  std::vector<Boundary> every_position;
  // With pitch 2.0 and two views dt is 1, so each position from 1 on starts a band: 1 ends band 0,
  // 2 ends band 1, 3 ends band 0.
  for (int p = 1; p < 26; ++p) every_position.push_back({p, (p - 1) % 2, 0.0});
  const WalkCase cases[] = {
      // dt = 4.96915: trunc of 4.96915, 9.9383, 14.90745, 19.8766, 24.84575.
      {"DefaultPitch",
       9.9383,
       2,
       {{4, 0, 0.96915}, {9, 1, 0.9383}, {14, 0, 0.90745}, {19, 1, 0.8766}, {24, 0, 0.84575}}},
      {"ThreeViews",
       9.9383,
       3,
       {{3, 0, 0.31276666667},
        {6, 1, 0.62553333333},
        {9, 2, 0.9383},
        {13, 0, 0.25106666667},
        {16, 1, 0.56383333333},
        {19, 2, 0.8766},
        {23, 0, 0.18936666667}}},
      {"BandOfOnePosition", 2.0, 2, every_position},
      {"BandBelowOnePosition", 1.5, 2, {}},
  };
  // These sizes give 3 * 10 + 9 = 39 positions, enough for the 26 that ExpectWalk reads.
  App.width = 10;
  App.height = 9;
  for (const WalkCase& c : cases) {
    App.pitch = c.pitch;
    App.view_num = c.view_num;
    BuildBetaMaps();
    EXPECT_DOUBLE_EQ(App.dt, c.pitch / c.view_num);
    ExpectWalk(c);
  }
}

TEST_F(Lenticular, BuildClearsOnlyTheBoundaryFlags) {
  App.width = 10;
  App.height = 9;
  App.pitch = 2.0;
  BuildBetaMaps();
  // The second build finds no boundary, so a flag still set afterwards could only come from the
  // first.
  App.pitch = 1.5;
  BuildBetaMaps();
  for (int p = 0; p < 3 * App.width + App.height; ++p) EXPECT_EQ(Maps.th_flg_map[p], 0) << p;
  EXPECT_EQ(Maps.aa_map[5], 5) << "the second sample's maps keep older builds";
  EXPECT_EQ(Maps.aa_pos_map[6], 1);
}

TEST_F(Lenticular, MapWindowsShowTheSlantedPositions) {
  App.width = 4;
  App.height = 6;
  for (int slot = kPosMapSlot; slot <= kSecondPosMapSlot; ++slot) {
    // The images must exist before the build draws into them. The fill colour matches no expected
    // map value, so a pixel left undrawn fails below.
    MakeImage(slot, 3 * App.width, App.height / 3, [](int, int) { return 0x123456; });
  }
  BuildBetaMaps();
  // Row group r shows position height - 3 r + x.
  for (int r = 0; r < 2; ++r) {
    for (int x = 0; x < 12; ++x) {
      SCOPED_TRACE(::testing::Message() << "x " << x << " r " << r);
      // Row 0 covers positions 6 to 17 and row 1 positions 3 to 14, so the same position appears
      // three columns further right in row 1.
      const int p = 6 - 3 * r + x;
      EXPECT_EQ(ReadPixelOf(kPosMapSlot, x, r), Maps.pos_map[p]);
      // This window and the second column map follow the plain column x; the others follow the
      // slanted position p.
      EXPECT_EQ(ReadPixelOf(kPointMapSlot, x, r), x);
      EXPECT_EQ(ReadPixelOf(kBoundaryMapSlot, x, r), Maps.th_flg_map[p]);
      EXPECT_EQ(ReadPixelOf(kSecondColumnMapSlot, x, r), Maps.aa_map[x]);
      EXPECT_EQ(ReadPixelOf(kSecondPosMapSlot, x, r), Maps.aa_pos_map[p]);
      // Weights takes the row first, unlike ReadPixelOf, which takes x first.
      EXPECT_EQ(Weights.At(r, x), Maps.frac[p]);
    }
  }
  // Row 0, x = 3 is position 9, the second boundary.
  EXPECT_EQ(ReadPixelOf(kBoundaryMapSlot, 3, 0), 0xFFFFFF);
  // Band 1 ends at position 9 and band 0 starts there; the weight is the fraction of 2 * 4.96915 =
  // 9.9383.
  EXPECT_EQ(ReadPixelOf(kSecondPosMapSlot, 3, 0), 1);
  EXPECT_EQ(ReadPixelOf(kPosMapSlot, 3, 0), 0);
  EXPECT_NEAR(Weights.At(0, 3), 0.9383, 1e-9);
  EXPECT_EQ(ReadPixelOf(kPosMapSlot, 0, 0), 1) << "position 6 lies in the second band";
}

}  // namespace
