// The Input Box and the Button Box on a real X server, used as a person uses them: xdotool
// clicks into a field, types, tabs on, copies from one field and pastes into the other, and
// clicks buttons and types digits; the user program (boxes_program.cpp) logs what its polls read,
// and the test waits, within bounds, for the lines that show the values arrived.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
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

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Point {
  int x = 0, y = 0;
};

// The WM_NAME of a window as its bytes, whatever its type (the backend writes UTF8_STRING).
std::string NameOf(Display* d, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::string name;
  if (XGetWindowProperty(d, window, XA_WM_NAME, 0, 256, False, AnyPropertyType, &type, &format,
                         &count, &remaining, &data) == Success &&
      data != nullptr && format == 8)
    name.assign(reinterpret_cast<const char*>(data), count);
  if (data != nullptr) XFree(data);
  return name;
}

// The screen area of the mapped top-level window whose name begins with `prefix`. With no
// window manager a top-level window is a child of the root, where its position is the screen's.
std::optional<Area> MappedWindow(Display* d, const std::string& prefix) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  std::optional<Area> found;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
        NameOf(d, children[i]).rfind(prefix, 0) == 0)
      found = Area{a.x, a.y, a.width, a.height};
  }
  if (children) XFree(children);
  return found;
}

// The frame and caption of a box window, from its outer size and the client size it was made
// for: the frame is as wide on every side, the caption above the client area.
struct Client {
  Area area;
  bool plausible = false;
};
Client ClientOf(const Area& outer, int clientWidth, int clientHeight) {
  const int frame = (outer.width - clientWidth) / 2;
  const int caption = outer.height - clientHeight - 2 * frame;
  return {{outer.x + frame, outer.y + frame + caption, clientWidth, clientHeight},
          frame >= 0 && caption > 0};
}

// A point in the Main Window's client area, below its caption and menu bar.
Point InMainWindow(const Area& a) {
  return {a.x + a.width / 2, a.y + a.height - 12};
}

class BoxesOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server_.Start(true)) GTEST_SKIP() << "Xvfb could not be started";
    ASSERT_TRUE(dir_.Made());
    log_ = dir_.File("polls.log");
    ChildSetup setup;
    setup.environment = {{"XDG_RUNTIME_DIR", dir_.File("")}, {"GUVKIT_BOXES_LOG", log_}};
    pid_ = StartChild({GUVKIT_BOXES_PROGRAM}, setup);
    ASSERT_GT(pid_, 0);
    display_ = XOpenDisplay(server_.Name().c_str());
    ASSERT_NE(display_, nullptr);
  }
  void TearDown() override {
    if (pid_ > 0) Kill(pid_);
    if (display_) XCloseDisplay(display_);
  }

  std::string LogText() const {
    std::ostringstream text;
    text << std::ifstream(log_).rdbuf();
    return text.str();
  }
  bool Logged(const std::string& line) const {
    std::istringstream in(LogText());
    for (std::string read; std::getline(in, read);)
      if (read == line) return true;
    return false;
  }
  // Waits for the user program to log `line`; what a person did reaches it on its next poll.
  ::testing::AssertionResult LogsWithin(const std::string& line,
                                        std::chrono::seconds limit = std::chrono::seconds(10)) {
    if (Eventually([&] { return Logged(line); }, limit, std::chrono::milliseconds(20)))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no \"" << line << "\" in the log:\n" << LogText();
  }
  std::optional<Area> WindowWithin(const std::string& prefix) {
    std::optional<Area> area;
    Eventually([&] { return (area = MappedWindow(display_, prefix)).has_value(); },
               std::chrono::seconds(20), std::chrono::milliseconds(20));
    return area;
  }
  // The pointer goes first: without a window manager the keys go where it is.
  static bool ClickAt(Point p) {
    return RunXdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1");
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

  Xvfb server_;
  Display* display_ = nullptr;
  pid_t pid_ = -1;
  ScratchFolder dir_;
  std::string log_;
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
