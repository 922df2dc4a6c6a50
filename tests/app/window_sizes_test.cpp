// Which settings the program's windows can be made for, and the buttons that refuse the others
// before they change anything.
#include <gtest/gtest.h>

#include <string>

#include "app/app_state.h"
#include "app/buttons.h"
#include "app/window_sizes.h"
#include "lenticular_env.h"

namespace {

struct SizeCase {
  int width, height, pic_num, scale;
  const char* why;  // a part of the reason, or null when the windows can be made
};

const SizeCase kSizeCases[] = {
    {800, 480, 2, 3, nullptr},
    {3308, 4676, 2, 3, nullptr},  // the largest size with the fewest pictures
    {800, 480, 64, 3, "153600 x 480 pixels, a shape no window can show"},
    {800, 480, 64, 1, nullptr},  // PRINT's work image is a third as wide
    {3308, 4676, 6, 3, "59544 x 4676 pixels, more than 268435456"},
    {3308, 4676, 256, 3, "2540544 x 4676 pixels, more than 268435456"},
    {3308, 4676, 17, 1, nullptr},
    {3308, 4676, 18, 1, "59544 x 4676 pixels, more than 268435456"},
};

TEST(WindowSizes, RefuseWhatNoImageOrWindowHolds) {
  for (const SizeCase& c : kSizeCases) {
    const std::string why = WhyWindowsCannotBeMade(c.width, c.height, c.pic_num, c.scale);
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", " +
                 std::to_string(c.pic_num) + " pictures, scale " + std::to_string(c.scale) + ": " +
                 why);
    if (c.why == nullptr) {
      EXPECT_EQ(why, "");
    } else {
      EXPECT_NE(why.find(std::string("the work image would be ") + c.why), std::string::npos);
    }
  }
}

constexpr int kPicUp = 9;
constexpr int kBeta = 14;

TEST_F(Lenticular, ButtonsRefuseAWorkImageThatCannotBeMade) {
  App.width = 3308;
  App.height = 4676;
  App.pic_num = 5;  // 49620 x 4676 pixels; six would be too many
  kButtons[kPicUp].press();
  EXPECT_EQ(App.pic_num, 5);
  // PRINT's work image of 17 pictures fits; BETA's of scale 3 does not.
  App.pic_num = 17;
  App.scale = 1;
  App.render_mode = kRenderPrint;
  kButtons[kBeta].press();
  EXPECT_EQ(App.render_mode, kRenderPrint);
  EXPECT_EQ(App.scale, 1);
}

}  // namespace
