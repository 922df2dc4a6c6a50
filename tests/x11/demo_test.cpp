// The lenticular program's demonstration on a real X server: once DEMO is pressed the result
// window shows frame after frame (the test reports how many it saw per second), and the step
// back to state 0 ends the frames within the one being drawn.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/x11/program_on_x11.h"
#include "tests/x11/top_windows.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

// The program's Button Box: 2 x 13 buttons of 98 x 26 pixels, 4 apart and 4 from the edges.
constexpr int kButtonW = 98, kButtonH = 26, kButtonGap = 4, kButtonColumns = 2, kButtonRows = 13;
constexpr int kLoopButton = 24, kDemoButton = 25;
// The result, 800 x 480: a strip right of both boxes (which a click brings to the front) and
// below the map windows, across the band pattern.
constexpr int kResultW = 800, kResultH = 480;
constexpr int kStripX = 600, kStripY = 150, kStripW = 190;

class DemoOnX11 : public ProgramOnX11 {
 protected:
  void SetUp() override { StartProgram(GUVKIT_DEMO_PROGRAM); }

  // The result window lies over the lower buttons: a click on the box's caption brings the
  // box to the front, once the busy program gets to it; the click on the button waits until
  // the button's face shows as the one in the box's uncovered top row does.
  bool PressButton(int index) const {
    if (!ClickAt({box_.x + box_.width / 2, box_.y + (buttons_.y - box_.y) / 2})) return false;
    const Point at = Button(index), top = Button(index % kButtonColumns);
    const int face = kButtonW / 2 - 4;
    const bool uncovered = Eventually(
        [&] {
          return RootPixels(display_, at.x - face, at.y, 1, 1) ==
                 RootPixels(display_, top.x - face, top.y, 1, 1);
        },
        std::chrono::seconds(30), std::chrono::milliseconds(10));
    return uncovered && ClickAt(at);
  }
  Point Button(int index) const {
    const int column = index % kButtonColumns, row = index / kButtonColumns;
    return {buttons_.x + kButtonGap + column * (kButtonW + kButtonGap) + kButtonW / 2,
            buttons_.y + kButtonGap + row * (kButtonH + kButtonGap) + kButtonH / 2};
  }
  std::vector<std::uint32_t> Strip() const {
    return RootPixels(display_, result_.x + kStripX, result_.y + kStripY, kStripW, 1);
  }
  // How often the strip changed while it was watched for `span`, each look compared with the
  // one before.
  int ChangesWithin(std::chrono::milliseconds span) const {
    int changes = 0;
    std::vector<std::uint32_t> seen = Strip();
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
      std::vector<std::uint32_t> now = Strip();
      if (now != seen) ++changes;
      seen = std::move(now);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return changes;
  }

  // Start on the Main Window; then the result window and the boxes are up.
  void StartInterlacing() {
    const std::optional<Area> main = WindowWithin("GUVKIT", std::chrono::seconds(30));
    ASSERT_TRUE(main);
    ASSERT_TRUE(WindowWithin("ButtonBox"));
    // The set-up's last window; shown before, it would take the activation from the click's.
    ASSERT_TRUE(WindowWithin("sample_pair.png"));
    ASSERT_TRUE(ClickAt({main->x + main->width / 2, main->y + main->height - 12}));
    // The busy program activates the Main Window in its own time; a key sent before would go
    // to the window that had the focus.
    ASSERT_TRUE(Eventually(
        [&] {
          Window focus = 0;
          int revert = 0;
          XGetInputFocus(display_, &focus, &revert);
          return focus == main->window;
        },
        std::chrono::seconds(30), std::chrono::milliseconds(10)))
        << "the click gives the Main Window the focus";
    ASSERT_TRUE(RunXdotool("key s"));
    const std::optional<Area> result = WindowWithin("Hello,there!", std::chrono::seconds(60));
    ASSERT_TRUE(result) << "Start shows the result window";
    const Client client = ClientOf(*result, kResultW, kResultH);
    ASSERT_TRUE(client.plausible);
    result_ = client.area;
    const std::optional<Area> box = MappedWindow(display_, "ButtonBox");
    ASSERT_TRUE(box);
    const Client boxClient = ClientOf(*box, kButtonColumns * (kButtonW + kButtonGap) + kButtonGap,
                                      kButtonRows * (kButtonH + kButtonGap) + kButtonGap);
    ASSERT_TRUE(boxClient.plausible);
    box_ = *box;
    buttons_ = boxClient.area;
  }

  Area result_, box_, buttons_;
};

TEST_F(DemoOnX11, ResultShowsNewFramesUntilTheDemonstrationIsSwitchedOff) {
  ASSERT_NO_FATAL_FAILURE(StartInterlacing());
  // With LOOP on, view_pos goes 0, 1, 0, ... and every frame swaps the pictures' bands.
  ASSERT_TRUE(PressButton(kLoopButton));
  const int before = ChangesWithin(std::chrono::milliseconds(700));
  EXPECT_EQ(before, 0) << "nothing changes the result before the demonstration";

  ASSERT_TRUE(PressButton(kDemoButton));
  EXPECT_TRUE(Eventually([&] { return ChangesWithin(std::chrono::milliseconds(100)) > 0; },
                         std::chrono::seconds(10), std::chrono::milliseconds(1)))
      << "the demonstration shows new frames";
  const auto watched = std::chrono::milliseconds(2000);
  const int frames = ChangesWithin(watched);
  std::cout << "demonstration (state 1): " << frames * 1000.0 / watched.count()
            << " frames presented per second (" << frames << " in " << watched.count() << " ms)\n";
  RecordProperty("frames_per_second", std::to_string(frames * 1000 / watched.count()));
  EXPECT_GE(frames, 2) << "frames follow one another while the demonstration runs";

  // State 2 runs without waiting; the press after it switches the demonstration off. A press
  // is read at the start of a pass, so at most the frame being drawn still appears (and one
  // more look may catch it late).
  ASSERT_TRUE(PressButton(kDemoButton));
  ASSERT_TRUE(Eventually([&] { return ChangesWithin(std::chrono::milliseconds(100)) > 0; },
                         std::chrono::seconds(10), std::chrono::milliseconds(1)));
  ASSERT_TRUE(PressButton(kDemoButton));
  const int after = ChangesWithin(std::chrono::milliseconds(1000));
  EXPECT_LE(after, 2) << "the demonstration ends within the frame being drawn";
}

}  // namespace
}  // namespace x11test
