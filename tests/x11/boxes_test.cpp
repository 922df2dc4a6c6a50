// The Input Box and the Button Box on a real X server, used as a person uses them: xdotool
// clicks into a field, types, tabs on, copies from one field and pastes into the other, and
// clicks buttons and types digits; the user program (boxes_program.cpp) logs what its polls read,
// and the test waits, within bounds, for the lines that show the values arrived.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/scratch_folder.h"
#include "tests/x11/program_log.h"
#include "tests/x11/program_on_x11.h"
#include "tests/x11/top_windows.h"
#include "tests/x11/xclip.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

// The layout boxes_program.cpp asks for: an Input Box of two items with columns of 80 and 120
// pixels, a Button Box of 2 x 2 buttons. A field sits 8 pixels right of its label and 4 below
// its row's top; rows are 28 pixels high and the client area is 2 pixels taller than its rows.
constexpr int kLabelWidth = 80, kFieldWidth = 120, kRow = 28, kItems = 2;
constexpr int kInputClientWidth = kLabelWidth + kFieldWidth + 12;
constexpr int kInputClientHeight = kRow * kItems + 2;
constexpr int kButtonColumns = 2, kButtonRows = 2;

// A point in the Main Window's client area, below its caption and menu bar.
Point InMainWindow(const Area& a) {
  return {a.x + a.width / 2, a.y + a.height - 12};
}

class BoxesOnX11 : public ProgramOnX11 {
 protected:
  void SetUp() override {
    log_ = dir_.File("polls.log");
    std::vector<std::pair<std::string, std::string>> environment = {{"GUVKIT_BOXES_LOG", log_}};
    if (ReadsALine()) environment.push_back({"GUVKIT_BOXES_READ_LINE", "1"});
    StartProgram(GUVKIT_BOXES_PROGRAM, environment);
  }
  void TearDown() override {
    Kill(xclip_);
    ProgramOnX11::TearDown();
  }

  // Whether the program reads a line in a Text Window before it polls the boxes.
  virtual bool ReadsALine() const { return false; }

  // xclip, the other program, takes the clipboard with `text`.
  void XclipServes(const std::string& text) {
    Kill(xclip_);
    xclip_ = StartXclipServing(text, "UTF8_STRING", dir_.File("served"));
    ASSERT_GT(xclip_, 0);
  }

  std::string LogText() const { return x11test::LogText(log_); }
  bool Logged(const std::string& line) const { return x11test::Logged(log_, line); }
  // Waits for the user program to log `line`; what a person did reaches it on its next poll.
  ::testing::AssertionResult LogsWithin(const std::string& line,
                                        std::chrono::seconds limit = std::chrono::seconds(10)) {
    return x11test::LogsWithin(log_, line, limit);
  }
  static bool Keys(const std::string& keys) { return RunXdotool("key --delay 30 " + keys); }
  static bool Type(const std::string& text) { return RunXdotool("type --delay 30 " + text); }

  // Opens the program as far as a running UserMain and finds the boxes' client areas.
  void StartUserProgram() {
    ASSERT_TRUE(LogsWithin("setup", std::chrono::seconds(20)));
    const std::optional<Area> main = WindowWithin("GUVKIT");
    const std::optional<Area> input = WindowWithin("InputBox");
    const std::optional<Area> buttons = WindowWithin("ButtonBox");
    ASSERT_TRUE(main && input && buttons) << "the Main Window and both boxes are shown";
    const Client inputClient = ClientOf(*input, kInputClientWidth, kInputClientHeight);
    ASSERT_TRUE(inputClient.plausible);
    inputClient_ = inputClient.area;
    const int frame = inputClient_.x - input->x;
    const int caption = inputClient_.y - input->y - frame;
    buttonClient_ = {buttons->x + frame, buttons->y + frame + caption, buttons->width - 2 * frame,
                     buttons->height - 2 * frame - caption};
    ASSERT_GT(buttonClient_.width, 0);
    ASSERT_GT(buttonClient_.height, 0);
    // S on the Main Window is Start; a click makes it the window that takes the keys.
    ASSERT_TRUE(ClickAt(InMainWindow(*main)));
    ASSERT_TRUE(Keys("s"));
    ASSERT_TRUE(LogsWithin("running"));
  }

  Point Field(int item) const {
    return {inputClient_.x + kLabelWidth + 8 + kFieldWidth / 2, inputClient_.y + kRow * item + 16};
  }
  // Buttons share the client area evenly, numbered row by row.
  Point Button(int index) const {
    const int column = index % kButtonColumns, row = index / kButtonColumns;
    return {buttonClient_.x + (2 * column + 1) * buttonClient_.width / (2 * kButtonColumns),
            buttonClient_.y + (2 * row + 1) * buttonClient_.height / (2 * kButtonRows)};
  }
  std::vector<std::uint32_t> FieldPixels(int item) const {
    const Point p = Field(item);
    return RootPixels(display_, p.x - kFieldWidth / 2 + 2, p.y - 8, kFieldWidth - 4, 16);
  }

  std::string log_;
  pid_t xclip_ = -1;
  Area inputClient_, buttonClient_;
};

TEST_F(BoxesOnX11, TypedValuesReachTheProgramOnTabAndPasteCarriesCopiedText) {
  ASSERT_NO_FATAL_FAILURE(StartUserProgram());
  ASSERT_TRUE(ClickAt(Field(0)));
  ASSERT_TRUE(Keys("ctrl+a"));
  ASSERT_TRUE(Type("123"));
  ASSERT_TRUE(Keys("Tab"));
  EXPECT_TRUE(LogsWithin("field 0 123")) << "Tab commits the typed value";

  // Tab selected the second field's whole text: typing replaces it.
  ASSERT_TRUE(Type("45"));
  ASSERT_TRUE(ClickAt(Field(0)));
  EXPECT_TRUE(LogsWithin("field 1 45")) << "a click elsewhere commits the value";
  ASSERT_TRUE(Keys("ctrl+a ctrl+c"));
  ASSERT_TRUE(ClickAt(Field(1)));
  ASSERT_TRUE(Keys("End ctrl+v Tab"));
  EXPECT_TRUE(LogsWithin("field 1 45123")) << "Ctrl+V pastes the text copied from the other field";
}

TEST_F(BoxesOnX11, TextOfAnotherProgramPastesIntoAFieldAndACopiedFieldReachesIt) {
  ASSERT_NO_FATAL_FAILURE(StartUserProgram());
  ASSERT_NO_FATAL_FAILURE(XclipServes("678"));
  ASSERT_TRUE(ClickAt(Field(0)));
  ASSERT_TRUE(Keys("ctrl+a ctrl+v Tab"));
  EXPECT_TRUE(LogsWithin("field 0 678")) << "Ctrl+V pastes what xclip holds";

  ASSERT_TRUE(Type("91"));
  ASSERT_TRUE(Keys("ctrl+a ctrl+c"));
  EXPECT_TRUE(Eventually([] { return XclipOutput("UTF8_STRING") == "91"; },
                         std::chrono::seconds(10), std::chrono::milliseconds(50)))
      << "xclip reads the text copied from the field";
}

class BoxesReadingALine : public BoxesOnX11 {
 protected:
  bool ReadsALine() const override { return true; }
};

TEST_F(BoxesReadingALine, TextOfAnotherProgramPastesIntoTheLineInput) {
  ASSERT_NO_FATAL_FAILURE(StartUserProgram());
  ASSERT_TRUE(LogsWithin("reading"));
  const std::optional<Area> text = WindowWithin("TextWindow 0");
  ASSERT_TRUE(text);
  ASSERT_NO_FATAL_FAILURE(XclipServes("pasted 42\nsecond line"));
  ASSERT_TRUE(ClickAt({text->x + text->width / 2, text->y + text->height / 2}));
  ASSERT_TRUE(Keys("ctrl+v Return"));
  EXPECT_TRUE(LogsWithin("line pasted 42")) << "the first line of what xclip holds is typed";
}

TEST_F(BoxesOnX11, TheFocusedFieldsCaretBlinks) {
  ASSERT_NO_FATAL_FAILURE(StartUserProgram());
  ASSERT_TRUE(ClickAt(Field(0)));
  ASSERT_TRUE(Keys("End"));
  std::vector<std::uint32_t> seen = FieldPixels(0);
  ASSERT_FALSE(seen.empty());
  for (int change = 0; change < 2; ++change) {
    const std::vector<std::uint32_t> before = seen;
    EXPECT_TRUE(Eventually([&] { return (seen = FieldPixels(0)) != before; },
                           std::chrono::seconds(5), std::chrono::milliseconds(20)))
        << "the caret's blink changes the field, change " << change;
  }
}

TEST_F(BoxesOnX11, PointerClicksAndDigitKeysPressButtons) {
  ASSERT_NO_FATAL_FAILURE(StartUserProgram());
  ASSERT_TRUE(ClickAt(Button(0)));
  ASSERT_TRUE(ClickAt(Button(0)));
  ASSERT_TRUE(ClickAt(Button(3)));
  EXPECT_TRUE(LogsWithin("button 0 total 2")) << "two clicks, quick as a double click, count two";
  EXPECT_TRUE(LogsWithin("button 3 total 1"));
  EXPECT_FALSE(Logged("button 1 total 1") || Logged("button 2 total 1"))
      << "the other buttons were not pressed";
  // A digit presses its button while the box has the focus, from the keypad as well.
  ASSERT_TRUE(Keys("2 KP_1"));
  EXPECT_TRUE(LogsWithin("button 2 total 1"));
  EXPECT_TRUE(LogsWithin("button 1 total 1"));
  // The program ends as it does for a person: X on the Main Window.
  const std::optional<Area> main = MappedWindow(display_, "GUVKIT");
  ASSERT_TRUE(main);
  ASSERT_TRUE(ClickAt(InMainWindow(*main)));
  ASSERT_TRUE(Keys("x"));
  EXPECT_EQ(WaitFor(pid_, std::chrono::seconds(15)), 0);
  pid_ = -1;
}

}  // namespace
}  // namespace x11test
