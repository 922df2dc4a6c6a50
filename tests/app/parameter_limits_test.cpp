// The parameter limits and the initial state, and the band blend all three renders share.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/app_state.h"
#include "app/band_colour.h"
#include "app/interlace_maps.h"
#include "app/parameter_limits.h"
#include "lenticular_env.h"

namespace {

TEST(AppStateDefaults, MatchTheProgramsFirstStart) {
  const AppState state;
  EXPECT_DOUBLE_EQ(state.pitch, 9.9383);
  EXPECT_DOUBLE_EQ(state.pitch_field, 9.9383);
  EXPECT_EQ(state.width, 800);
  EXPECT_EQ(state.height, 480);
  EXPECT_EQ(state.pic_num, 2);
  EXPECT_EQ(state.view_num, 2);
  EXPECT_EQ(state.view_pos, 0);
  EXPECT_EQ(state.scale, 3);
  EXPECT_EQ(state.render_mode, kRenderBeta);
  EXPECT_EQ(state.resample_mode, kResampleNearest);
  EXPECT_TRUE(state.aa);
  EXPECT_FALSE(state.loop);
  EXPECT_EQ(state.demo, 0);
  EXPECT_EQ(state.result_x, 0);
  EXPECT_EQ(state.result_y, 232);
}

// Walks both sides of each bound: width 200 to 3308, height 200 to 4676, pic_num 2 to 256.
TEST(ParameterLimits, AcceptOnlyWhatTheMapsAndDivisionsHold) {
  struct Case {
    int value;
    bool width, height, pic_num;
  };
  const Case cases[] = {
      {0, false, false, false},   {1, false, false, false},    {2, false, false, true},
      {199, false, false, true},  {200, true, true, true},     {256, true, true, true},
      {257, true, true, false},   {3308, true, true, false},   {3309, false, true, false},
      {4676, false, true, false}, {4677, false, false, false}, {-800, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(IsAcceptedWidth(c.value), c.width);
    EXPECT_EQ(IsAcceptedHeight(c.value), c.height);
    EXPECT_EQ(IsAcceptedPicNum(c.value), c.pic_num);
  }
  // The maps must hold three channel positions per column plus one per row: with 3308 and 4676 as
  // the maxima that is 9924 + 4676 + 1 = 14601 entries.
  EXPECT_GE(kMapCapacity, 3 * kMaxWidth + kMaxHeight + 1);
}

TEST(ParameterLimits, ViewNumStaysWithinTwoAndPicNum) {
  struct Case {
    int view_num, pic_num;
    bool accepted;
  };
  const Case cases[] = {{2, 2, true},  {3, 2, false}, {1, 4, false},
                        {0, 4, false}, {4, 4, true},  {5, 4, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsAcceptedViewNum(c.view_num, c.pic_num), c.accepted)
        << c.view_num << " of " << c.pic_num;
  }
}

// NaN needs its own case because every ordered comparison with it is false: a check that only
// rejects values below 1 or above 50 would let it through.
TEST(ParameterLimits, PitchIsAFiniteLensWidthTheButtonsReach) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double pitch;
    bool accepted;
  };
  const Case cases[] = {{9.9383, true}, {1.0, true}, {50.0, true}, {0.999, false}, {50.001, false},
                        {0.0, false},   {-3, false}, {nan, false}, {inf, false}};
  for (const Case& c : cases) EXPECT_EQ(IsAcceptedPitch(c.pitch), c.accepted) << c.pitch;
}

// Without loop the last position is pic_num - view_num, so 3 of 4 pictures with 2 views is held to
// 2. With loop it is pic_num - 1, so 3 stays and 4 becomes 3. Negative positions become 0.
TEST(ParameterLimits, ViewPosIsHeldToTheRangeOfTheLoopMode) {
  struct Case {
    int view_pos, pic_num, view_num;
    bool loop;
    int held;
  };
  const Case cases[] = {
      {3, 4, 2, false, 2}, {3, 4, 2, true, 3},  {4, 4, 2, true, 3},
      {2, 3, 3, false, 0}, {-1, 4, 2, true, 0}, {1, 4, 2, false, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampViewPos(c.view_pos, c.pic_num, c.view_num, c.loop), c.held)
        << c.view_pos << " pic " << c.pic_num << " view " << c.view_num << " loop " << c.loop;
  }
}

TEST(BandBlend, TruncatesEachChannelOfTheWeightedMix) {
  struct Case {
    int a, b;
    double w;
    int blended;
  };
  const Case cases[] = {
      {0xFF0000, 0x0000FF, 0.5, 0x7F007F},
      {0x102030, 0xFFFFFF, 0.0, 0x102030},
      {0x102030, 0xFFFFFF, 1.0, 0xFFFFFF},
      {Rgb(100, 200, 7), Rgb(0, 0, 0), 0.25, Rgb(75, 150, 5)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlendColor(c.a, c.b, c.w), c.blended) << std::hex << c.a << " " << c.b;
  }
}

// A plain TEST has no fixture to reset App, so it does that itself, before for its own sake and
// after for later tests. Band 1 at view_pos 1 is view 2, which loop reduces by pic_num to 0.
TEST(BandView, ShiftsByViewPosAndWrapsOnceWithLoop) {
  App = AppState{};
  App.pic_num = 2;
  App.view_pos = 1;
  App.loop = true;
  EXPECT_EQ(ViewOfBand(0), 1);
  EXPECT_EQ(ViewOfBand(1), 0) << "band index 1 shows picture 0";
  App.loop = false;
  EXPECT_EQ(ViewOfBand(1), 2) << "without loop a view past the pictures reads black";
  App = AppState{};
}

TEST(TruncatedColumn, HoldsFarThresholdsBeyondEveryColumn) {
  EXPECT_EQ(TruncatedColumn(4.96915), 4);
  EXPECT_EQ(TruncatedColumn(-0.5), 0);
  EXPECT_EQ(TruncatedColumn(1e300), kFarColumn);
  EXPECT_EQ(TruncatedColumn(-1e300), -kFarColumn);
  EXPECT_EQ(TruncatedColumn(std::numeric_limits<double>::quiet_NaN()), -kFarColumn);
}

}  // namespace
