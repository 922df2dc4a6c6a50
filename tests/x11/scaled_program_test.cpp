// Whole programs on a 3840 x 2160 screen that asks for a scale: through Xft.dpi in the X
// resources, GDK_SCALE or the program's own GUVKIT_SCALE (which goes first). Their windows are
// as many times larger on the screen, show the headless backend's pixels repeated, and take
// clicks at the multiplied places on the same controls.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/x11/headless_main_window.h"
#include "tests/x11/program_log.h"
#include "tests/x11/program_on_x11.h"
#include "tests/x11/repeated_picture.h"
#include "tests/x11/top_windows.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

constexpr int kScreenW = 3840, kScreenH = 2160;
constexpr const char* kScreen = "3840x2160x24";
constexpr const char* kHighDpiResources = "Xft.dpi:\t192\n";
// The Main Window on the program's screen (the real one divided by the scale): centred, its
// bottom on the work area's. A menu bar item's place in it: Start, the first.
constexpr int kMainW = 248, kMainH = 83;
constexpr Point kStartItem = {19, 37};

// Where the Main Window rests on the real screen at `scale`.
Area MainWindowAtScale(int scale) {
  const int x = (kScreenW / scale - kMainW) / 2, y = kScreenH / scale - kMainH;
  return {x * scale, y * scale, kMainW * scale, kMainH * scale};
}

struct ScaleSetting {
  const char* name;
  std::string resources;
  std::vector<std::pair<std::string, std::string>> environment;
  int scale;
};

// Named in the test's output by its name alone.
void PrintTo(const ScaleSetting& setting, std::ostream* out) {
  *out << setting.name;
}

class ScaledMainWindow : public ProgramOnX11, public ::testing::WithParamInterface<ScaleSetting> {};

TEST_P(ScaledMainWindow, IsTheHeadlessPictureRepeatedAtItsScaledPlace) {
  const ScaleSetting& setting = GetParam();
  const ScratchFolder headless;
  ASSERT_TRUE(headless.Made());
  const int scale = setting.scale;
  const Picture expected =
      Repeated(HeadlessMainWindow(headless.File(""), std::to_string(kScreenW / scale) + "x" +
                                                         std::to_string(kScreenH / scale)),
               scale);
  const Area place = MainWindowAtScale(scale);
  ASSERT_EQ(expected.width, place.width);
  ASSERT_EQ(expected.height, place.height);

  screen_ = kScreen;
  resources_ = setting.resources;
  ASSERT_NO_FATAL_FAILURE(StartProgram(GUVKIT_GUI, setting.environment));
  if (IsSkipped()) return;
  // It drops into its place first.
  std::optional<Area> main;
  EXPECT_TRUE(Eventually(
      [&] {
        main = MappedWindow(display_, "GUVKIT");
        return main && main->x == place.x && main->y == place.y;
      },
      std::chrono::seconds(30), std::chrono::milliseconds(20)))
      << "the Main Window comes to rest at (" << place.x << ", " << place.y << ")";
  ASSERT_TRUE(main);
  EXPECT_EQ(main->width, place.width);
  EXPECT_EQ(main->height, place.height);
  EXPECT_TRUE(Eventually(
      [&] {
        return RootPixels(display_, place.x, place.y, place.width, place.height) == expected.pixels;
      },
      std::chrono::seconds(20), std::chrono::milliseconds(50)))
      << "the Main Window on the screen is not the headless one repeated " << scale << " times";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ScaledMainWindow,
    ::testing::Values(
        ScaleSetting{"XftDpi192", kHighDpiResources, {}, 2},
        ScaleSetting{"GdkScale2", "", {{"GDK_SCALE", "2"}}, 2},
        ScaleSetting{"GuvkitScale2", "", {{"GUVKIT_SCALE", "2"}}, 2},
        ScaleSetting{"GuvkitScale1BeforeXftDpi192", kHighDpiResources, {{"GUVKIT_SCALE", "1"}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The layout boxes_program.cpp asks for: an Input Box of two items with columns of 80 and 120
// pixels (a client area of 212 x 58), a Button Box of 2 x 2 buttons sharing its client area,
// at (100, 300).
constexpr int kInputClientW = 212, kInputClientH = 58;
constexpr int kButtonColumns = 2, kButtonRows = 2;
constexpr Point kButtonBoxAt = {100, 300};
constexpr int kScale = 2, kFrame = 4, kCaption = 23;

class ScaledBoxes : public ProgramOnX11 {
 protected:
  void SetUp() override {
    log_ = dir_.File("polls.log");
    screen_ = kScreen;
    resources_ = kHighDpiResources;
    StartProgram(GUVKIT_BOXES_PROGRAM, {{"GUVKIT_BOXES_LOG", log_}});
  }

  // Waits for the window named `prefix...` to lie at `at` on the screen; `found` is where it
  // was last seen.
  ::testing::AssertionResult LiesAt(const std::string& prefix, Point at,
                                    std::optional<Area>* found) const {
    if (Eventually(
            [&] {
              return (*found = FindClient(display_, prefix)) && (*found)->x == at.x &&
                     (*found)->y == at.y;
            },
            std::chrono::seconds(30), std::chrono::milliseconds(20)))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << prefix << " is not at " << at.x << "," << at.y
           << (*found ? " but at " + std::to_string((*found)->x) + "," + std::to_string((*found)->y)
                      : " nor shown");
  }

  std::string log_;
};

TEST_F(ScaledBoxes, ClicksAtDoubledPlacesReachTheSameControls) {
  ASSERT_TRUE(LogsWithin(log_, "setup", std::chrono::seconds(30)));
  const Area place = MainWindowAtScale(kScale);
  std::optional<Area> main, input, buttons;
  ASSERT_TRUE(LiesAt("GUVKIT", {place.x, place.y}, &main));
  EXPECT_EQ(main->width, place.width);
  EXPECT_EQ(main->height, place.height);
  ASSERT_TRUE(LiesAt("ButtonBox", {kScale * kButtonBoxAt.x, kScale * kButtonBoxAt.y}, &buttons));
  ASSERT_TRUE(Eventually([&] { return (input = FindClient(display_, "InputBox")).has_value(); },
                         std::chrono::seconds(20), std::chrono::milliseconds(20)));

  ASSERT_TRUE(ClickAt({main->x + kScale * kStartItem.x, main->y + kScale * kStartItem.y}));
  ASSERT_TRUE(LogsWithin(log_, "running", std::chrono::seconds(20)))
      << "the click on Start, at twice its place, started the program";

  // The boxes' frames and captions are alike: the Input Box's, whose client size is known,
  // give the Button Box's client area.
  const Client inputClient = ClientOf(*input, kScale * kInputClientW, kScale * kInputClientH);
  ASSERT_TRUE(inputClient.plausible);
  const int frame = inputClient.area.x - input->x;
  const int caption = inputClient.area.y - input->y - frame;
  EXPECT_EQ(frame, kScale * kFrame);
  EXPECT_EQ(caption, kScale * kCaption);
  const Area client{buttons->x + frame, buttons->y + frame + caption, buttons->width - 2 * frame,
                    buttons->height - 2 * frame - caption};
  // The last button, right and below: both halves of the place are divided back.
  const Point last{client.x + 3 * client.width / (2 * kButtonColumns),
                   client.y + 3 * client.height / (2 * kButtonRows)};
  ASSERT_TRUE(ClickAt(last));
  EXPECT_TRUE(LogsWithin(log_, "button 3 total 1", std::chrono::seconds(20)));
}

// Without a window manager and under one, which puts the windows into frames of its own and
// carries out the program's moves itself.
class ScaledBoxesDragged : public ScaledBoxes, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    windowManager_ = GetParam();
    ScaledBoxes::SetUp();
  }
};

// The layer's caption drag follows the pointer in its own pixels and moves the window in them;
// on the screen the window goes as far as the pointer did.
TEST_P(ScaledBoxesDragged, ByTheCaptionEndWhereThePointerLetGo) {
  ASSERT_TRUE(LogsWithin(log_, "setup", std::chrono::seconds(30)));
  const Point from = {kScale * kButtonBoxAt.x, kScale * kButtonBoxAt.y};
  std::optional<Area> before, after;
  ASSERT_TRUE(LiesAt("ButtonBox", from, &before));
  const Point grip = {from.x + kScale * 40, from.y + kScale * (kFrame + kCaption / 2)};
  const auto at = [&](int x, int y) {
    return " mousemove " + std::to_string(grip.x + x) + " " + std::to_string(grip.y + y);
  };
  ASSERT_TRUE(RunXdotool(at(0, 0) + " mousedown 1" + at(20, 10) + at(40, 20) + at(240, 120) +
                         " mouseup 1"));
  ASSERT_TRUE(LiesAt("ButtonBox", {from.x + 240, from.y + 120}, &after));
  EXPECT_EQ(after->width, before->width);
  EXPECT_EQ(after->height, before->height);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, ScaledBoxesDragged,
                         ::testing::Values("", "/usr/bin/openbox"), [](const auto& info) {
                           return std::string(*info.param ? "openbox" : "none");
                         });

}  // namespace
}  // namespace x11test
