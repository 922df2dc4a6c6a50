// The program's controls without its windows: the buttons at their limits, the demonstration's
// walk of view_pos, the parameters Start takes from a closed Input Box (every item 0) and a
// pass over the closed box.
#include <gtest/gtest.h>

#include <vector>

#include "app/app_state.h"
#include "app/buttons.h"
#include "app/demo_step.h"
#include "app/input_box_sync.h"
#include "lenticular_env.h"
#include "textwindow/text_window.h"

namespace {

enum ButtonIndex {
  kPitchDown = 0,
  kPitchUp = 1,
  kPicDown = 8,
  kPicUp = 9,
  kViewDown = 10,
  kViewUp = 11,
  kPosDown = 16,
  kPosUp = 17,
  kLoop = 24,
  kDemo = 25,
};

// Renders run for real, on no windows; a small result keeps them short.
class Controls : public Lenticular {
 protected:
  void SetUp() override {
    Lenticular::SetUp();
    App.width = 4;
    App.height = 3;
  }
  static void Press(int index, int times = 1) {
    for (int n = 0; n < times; ++n) EXPECT_EQ(kButtons[index].press(), ButtonOutcome::kGoOn);
  }
};

TEST_F(Controls, ButtonTitlesFollowTheBoxLayout) {
  EXPECT_STREQ(kButtons[0].title, "pitch-");
  EXPECT_STREQ(kButtons[6].title, "break");
  EXPECT_STREQ(kButtons[7].title, "cap");
  EXPECT_EQ(kButtons[23].title, nullptr) << "button 23 keeps its number";
  EXPECT_STREQ(kButtons[kDemo].title, "DEMO");
}

TEST_F(Controls, PitchButtonsStopAtTheirLimits) {
  Press(kPitchDown, 90);
  EXPECT_DOUBLE_EQ(App.pitch, 1.0);
  EXPECT_DOUBLE_EQ(App.pitch_field, 1.0);
  EXPECT_DOUBLE_EQ(App.dt, 0.5) << "each press renders again";
  App.pitch = 49.95;
  Press(kPitchUp, 2);
  EXPECT_DOUBLE_EQ(App.pitch, 50.0);
}

TEST_F(Controls, CountButtonsChangeNothingAtTheirLimits) {
  struct Case {
    int button;
    int pic_num, view_num;
    int pic_after, view_after;
  };
  const Case cases[] = {
      {kPicDown, 2, 2, 2, 2},    // pic- at 2
      {kPicUp, 256, 2, 256, 2},  // pic+ at the largest count
      {kViewDown, 3, 2, 3, 2},   // view- at 2
      {kViewUp, 3, 3, 3, 3},     // view+ at pic_num
      {kPicDown, 4, 4, 3, 3},    // pic- takes view_num down with it
      {kViewUp, 4, 2, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "button " << c.button << " at " << c.pic_num << "/" << c.view_num);
    App.pic_num = c.pic_num;
    App.view_num = c.view_num;
    Press(c.button);
    EXPECT_EQ(App.pic_num, c.pic_after);
    EXPECT_EQ(App.view_num, c.view_after);
  }
}

TEST_F(Controls, PositionButtonsWrapWithLoopAndStopWithout) {
  App.pic_num = 3;
  App.view_num = 2;
  Press(kPosUp, 3);
  EXPECT_EQ(App.view_pos, 1) << "without loop the last position is pic_num - view_num";
  Press(kPosDown, 3);
  EXPECT_EQ(App.view_pos, 0);
  Press(kLoop);
  EXPECT_TRUE(App.loop);
  Press(kPosUp, 2);
  EXPECT_EQ(App.view_pos, 2);
  Press(kPosUp);
  EXPECT_EQ(App.view_pos, 0) << "pos++ wraps from pic_num - 1 to 0";
  Press(kPosDown);
  EXPECT_EQ(App.view_pos, 2) << "pos-- wraps from 0 to pic_num - 1";
  Press(kLoop);
  EXPECT_EQ(App.view_pos, 1) << "LOOP off brings view_pos back into range";
}

TEST_F(Controls, DemoButtonCyclesThroughItsThreeStates) {
  const int states[] = {1, 2, 0, 1};
  for (const int state : states) {
    Press(kDemo);
    EXPECT_EQ(App.demo, state);
  }
}

TEST_F(Controls, DemonstrationWalksViewPos) {
  struct Case {
    bool loop;
    int pic_num, view_num;
    std::vector<int> positions;  // after each step, from view_pos 0 going down
  };
  const Case cases[] = {
      {false, 4, 2, {0, 1, 2, 2, 1, 0, 0, 1}},  // each end shown twice
      {false, 2, 2, {0, 0, 0}},
      {true, 3, 2, {1, 2, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << ", " << c.pic_num << " pictures");
    App.loop = c.loop;
    App.pic_num = c.pic_num;
    App.view_num = c.view_num;
    App.view_pos = 0;
    DemoDirection direction = DemoDirection::kDown;
    std::vector<int> seen;
    for (std::size_t n = 0; n < c.positions.size(); ++n) {
      AdvanceDemo(&direction);
      seen.push_back(App.view_pos);
    }
    EXPECT_EQ(seen, c.positions);
  }
}

// A closed Input Box reads 0 everywhere: Start keeps every last accepted value, and view_num
// stays within pic_num.
TEST_F(Controls, StartKeepsAcceptedValuesForRefusedOnes) {
  App.width = 640;
  App.height = 400;
  App.pic_num = 3;
  App.view_num = 3;
  App.pitch = 12.5;
  App.view_pos = 1;
  ReadStartParameters();
  EXPECT_EQ(App.width, 640);
  EXPECT_EQ(App.height, 400);
  EXPECT_EQ(App.pic_num, 3);
  EXPECT_EQ(App.view_num, 3);
  EXPECT_DOUBLE_EQ(App.pitch, 12.5);
  EXPECT_EQ(App.view_pos, 0) << "held within 0 ... pic_num - view_num";
}

// A closed box holds nothing typed: the pass turns nothing back and says nothing, where every
// field would otherwise read as an empty text, not a number, five times each pass.
TEST_F(Controls, APassWithTheInputBoxClosedSaysNothing) {
  ASSERT_EQ(GUV_OpenTextWindow(0, 0, 0, 198, 256), 0);
  SynchroniseWithInputBox();
  const TextWindowGuard guard(TextWindowLock());
  EXPECT_EQ(TextWindowTable[0].cursorX, 0);
  EXPECT_EQ(TextWindowTable[0].cursorY, 0) << "the pass printed";
  EXPECT_EQ(App.width, 4);
  EXPECT_EQ(App.width_field, 800);
}

}  // namespace
