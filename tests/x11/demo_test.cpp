// The lenticular program's demonstration on a real X server: once DEMO is pressed the result
// window shows frame after frame (the test reports how many it saw per second), and the step
// back to state 0 ends the frames within the one being drawn. The program's status lines in
// Text Window 0 tell when it has read a press, whatever the machine's load.
#include <gtest/gtest.h>

#include <algorithm>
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
// Text Window 0's client area, of which the status lines fill the top; the sample pair's
// window covers it from y = 232 on.
constexpr int kTextW = 198, kTextH = 256, kStatusH = 180;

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
  Window FocusWindow() const {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus;
  }
  Point Button(int index) const {
    const int column = index % kButtonColumns, row = index / kButtonColumns;
    return {buttons_.x + kButtonGap + column * (kButtonW + kButtonGap) + kButtonW / 2,
            buttons_.y + kButtonGap + row * (kButtonH + kButtonGap) + kButtonH / 2};
  }
  std::vector<std::uint32_t> Strip() const {
    return RootPixels(display_, result_.x + kStripX, result_.y + kStripY, kStripW, 1);
  }
  std::vector<std::uint32_t> StatusLines() const {
    return RootPixels(display_, text_.x, text_.y, text_.width, kStatusH);
  }
  // Presses `index` and waits until the status lines differ from before: the press whose
  // action prints them has been read.
  void PressAndAwaitStatus(int index) const {
    const std::vector<std::uint32_t> before = StatusLines();
    ASSERT_TRUE(PressButton(index));
    ASSERT_TRUE(Eventually([&] { return StatusLines() != before; }, std::chrono::seconds(30)))
        << "the program printed no status after button " << index;
  }
  // How often the strip changed in `looks` looks, each compared with the one before. Only
  // where nothing may change: on a busy machine the looks just take longer.
  int ChangesIn(int looks) const {
    int changes = 0;
    std::vector<std::uint32_t> seen = Strip();
    for (int i = 0; i < looks; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      std::vector<std::uint32_t> now = Strip();
      if (now != seen) ++changes;
      seen = std::move(now);
    }
    return changes;
  }
  // Waits until the strip has changed `count` times; false at the deadline.
  bool SeesChanges(int count) const {
    std::vector<std::uint32_t> seen = Strip();
    int changes = 0;
    return Eventually(
        [&] {
          std::vector<std::uint32_t> now = Strip();
          if (now != seen) ++changes;
          seen = std::move(now);
          return changes >= count;
        },
        std::chrono::seconds(30), std::chrono::milliseconds(1));
  }

  // Start on the Main Window; then the result window and the boxes are up.
  void StartInterlacing() {
    ASSERT_TRUE(WindowWithin("GUVKIT", std::chrono::seconds(30)));
    ASSERT_TRUE(WindowWithin("ButtonBox"));
    // The set-up's last window takes the focus once it is mapped; clicked before that, the
    // Main Window would lose the focus to it again.
    const std::optional<Area> sample = WindowWithin("sample_pair.png");
    ASSERT_TRUE(sample);
    ASSERT_TRUE(Eventually([&] { return FocusWindow() == sample->window; },
                           std::chrono::seconds(30), std::chrono::milliseconds(10)))
        << "the set-up's last window takes the focus";
    // It takes it twice, when it is shown and once more when it is made; the picture drawn into
    // it after that shows that the set-up is past both.
    ASSERT_TRUE(Eventually(
        [&] {
          // Its client area, within the frame, is black until the picture is drawn.
          const std::vector<std::uint32_t> row = RootPixels(
              display_, sample->x + 8, sample->y + sample->height / 2, sample->width - 16, 1);
          return std::any_of(row.begin(), row.end(), [](std::uint32_t p) { return p != 0; });
        },
        std::chrono::seconds(30), std::chrono::milliseconds(10)))
        << "the sample pair is shown";
    // Found at first, the Main Window may still have been dropping into its place; the set-up
    // runs on the worker, which starts once it is there.
    const std::optional<Area> main = MappedWindow(display_, "GUVKIT");
    ASSERT_TRUE(main);
    ASSERT_TRUE(ClickAt({main->x + main->width / 2, main->y + main->height - 12}));
    // The busy program activates the Main Window in its own time; a key sent before would go
    // to the window that had the focus.
    ASSERT_TRUE(Eventually([&] { return FocusWindow() == main->window; }, std::chrono::seconds(30),
                           std::chrono::milliseconds(10)))
        << "the click gives the Main Window the focus; it is on \""
        << NameOf(display_, FocusWindow()) << "\"";
    ASSERT_TRUE(RunXdotool("key s"));
    const std::optional<Area> result = WindowWithin("Hello,there!", std::chrono::seconds(60));
    ASSERT_TRUE(result) << "Start shows the result window";
    // A window still being made goes on top, and a press on a box raised meanwhile would be
    // covered again: Start makes the map windows last.
    ASSERT_TRUE(WindowWithin("aa pos map", std::chrono::seconds(60)))
        << "Start shows its last map window";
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
    const std::optional<Area> text = MappedWindow(display_, "TextWindow 0");
    ASSERT_TRUE(text);
    const Client textClient = ClientOf(*text, kTextW, kTextH);
    ASSERT_TRUE(textClient.plausible);
    text_ = textClient.area;
  }

  Area result_, box_, buttons_, text_;
};

TEST_F(DemoOnX11, ResultShowsNewFramesUntilTheDemonstrationIsSwitchedOff) {
  ASSERT_NO_FATAL_FAILURE(StartInterlacing());
  // With LOOP on, view_pos goes 0, 1, 0, ... and every frame swaps the pictures' bands. LOOP
  // prints the status and draws nothing.
  ASSERT_NO_FATAL_FAILURE(PressAndAwaitStatus(kLoopButton));
  EXPECT_EQ(ChangesIn(100), 0) << "nothing changes the result before the demonstration";

  ASSERT_TRUE(PressButton(kDemoButton));
  const auto start = std::chrono::steady_clock::now();
  constexpr int kWatched = 10;
  ASSERT_TRUE(SeesChanges(kWatched)) << "frames follow one another while the demonstration runs";
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  const double perSecond = kWatched * 1000.0 / std::max<long>(took.count(), 1);
  std::cout << "demonstration (state 1): " << perSecond << " frames presented per second ("
            << kWatched << " in " << took.count() << " ms)\n";
  RecordProperty("frames_per_second", std::to_string(static_cast<int>(perSecond)));

  // State 2 runs without waiting; the press after it switches the demonstration off. LOOP
  // pressed after it prints the status once both are read (the program reads the buttons in
  // their order, LOOP before DEMO, each pass). A press is read at the start of a pass, so at
  // most the frame being drawn still appears (and one more look may catch it late).
  ASSERT_TRUE(PressButton(kDemoButton));
  ASSERT_TRUE(SeesChanges(2)) << "state 2 shows new frames";
  ASSERT_TRUE(PressButton(kDemoButton));
  ASSERT_NO_FATAL_FAILURE(PressAndAwaitStatus(kLoopButton));
  EXPECT_LE(ChangesIn(200), 2) << "the demonstration ends within the frame being drawn";
}

}  // namespace
}  // namespace x11test
