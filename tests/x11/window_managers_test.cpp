// The whole program under real window managers (openbox, fluxbox), which reparent its windows
// into frames of their own, move them (Alt+drag, a client's configure request) and activate them
// (_NET_ACTIVE_WINDOW): every kind of window still takes the clicks a person aims at it where
// the window manager put it, one caption alone is drawn active, the one with the X focus, and
// a window manager's close on the Main Window ends the program as Exit does.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/x11/program_log.h"
#include "tests/x11/program_on_x11.h"
#include "tests/x11/top_windows.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

// The captions the layer draws (its system colours), read as the root's pixels.
constexpr std::uint32_t kActiveCaption = 0x0A246A, kInactiveCaption = 0x808080;
constexpr int kFrame = 4, kCaption = 23;
// The layout boxes_program.cpp asks for (see boxes_test.cpp): Input Box columns of 80 and 120
// pixels, a field 8 right of its label and 4 below its row's top, rows of 28.
constexpr int kLabelWidth = 80, kFieldWidth = 120, kRow = 28;

// The program's windows, by the start of their names, with where each is moved to: first by
// the window manager's Alt+drag (by kDrag), then by a configure request of xdotool's to `to`.
struct Kind {
  const char* prefix;
  Point to;
};
constexpr Kind kKinds[] = {{"GUVKIT", {400, 700}},
                           {"TextWindow 0", {400, 40}},
                           {"Picture", {800, 40}},
                           {"InputBox", {40, 40}},
                           {"ButtonBox", {40, 250}}};
constexpr Point kDrag = {40, -30};
// The Main Window's first menu bar item, Start, from the window's top left corner.
constexpr Point kStartItem = {19, 37};

// The window manager's frame around `client`: its ancestor just below the root.
std::optional<Area> FrameOf(Display* d, Window client) {
  Window window = client;
  for (;;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, window, &root, &parent, &children, &count)) return std::nullopt;
    if (children) XFree(children);
    if (parent == root) break;
    window = parent;
  }
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, window, &a)) return std::nullopt;
  return Area{a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width, window};
}

class WindowManagerTest : public ProgramOnX11, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    windowManager_ = GetParam();
    log_ = dir_.File("polls.log");
    StartProgram(GUVKIT_BOXES_PROGRAM,
                 {{"GUVKIT_BOXES_LOG", log_}, {"GUVKIT_BOXES_EVERY_KIND", "1"}});
  }

  std::optional<Area> Client(const std::string& prefix) const {
    return FindClient(display_, prefix);
  }
  // Waits for the window to lie at `at` on the screen.
  ::testing::AssertionResult LiesAt(const std::string& prefix, Point at) const {
    std::optional<Area> a;
    if (Eventually([&] { return (a = Client(prefix)) && a->x == at.x && a->y == at.y; },
                   std::chrono::seconds(10), std::chrono::milliseconds(20)))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << prefix << " is not at " << at.x << "," << at.y
           << (a ? " but at " + std::to_string(a->x) + "," + std::to_string(a->y) : " nor shown");
  }

  std::string LogText() const { return x11test::LogText(log_); }
  bool Logged(const std::string& line) const { return x11test::Logged(log_, line); }
  ::testing::AssertionResult LogsWithin(const std::string& line,
                                        std::chrono::seconds limit = std::chrono::seconds(15)) {
    return x11test::LogsWithin(log_, line, limit);
  }

  Window Focus() const {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus;
  }
  // The colour of the window's caption, right of its title and left of its close box.
  std::uint32_t CaptionColour(const Area& a) const {
    const std::vector<std::uint32_t> pixel =
        RootPixels(display_, a.x + a.width - 40, a.y + kFrame + 3, 1, 1);
    return pixel.empty() ? 0 : pixel[0];
  }
  // Waits until `prefix` has the X focus and its caption alone of the program's is drawn
  // active, the others inactive.
  ::testing::AssertionResult AloneActive(const std::string& prefix) const {
    std::string seen;
    const bool alone = Eventually(
        [&] {
          seen.clear();
          bool right = true;
          for (const Kind& kind : kKinds) {
            const std::optional<Area> a = Client(kind.prefix);
            if (!a) return false;
            const std::uint32_t colour = CaptionColour(*a);
            const bool wanted = prefix == kind.prefix;
            seen += std::string(" ") + kind.prefix + (colour == kActiveCaption ? " active" : "");
            right = right && colour == (wanted ? kActiveCaption : kInactiveCaption) &&
                    (!wanted || Focus() == a->window);
          }
          return right;
        },
        std::chrono::seconds(15), std::chrono::milliseconds(20));
    if (alone) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "only " << prefix << " has the focus and an active "
                                         << "caption; seen:" << seen;
  }

  // A click into the window's client area, away from its caption and frame.
  static Point InClient(const Area& a) { return {a.x + a.width / 2, a.y + a.height - 12}; }

  // S on the Main Window is Start; UserMain then polls the boxes.
  void StartUserProgram() {
    ASSERT_TRUE(LogsWithin("setup", std::chrono::seconds(30)));
    for (const Kind& kind : kKinds) {
      ASSERT_TRUE(Eventually([&] { return Client(kind.prefix).has_value(); },
                             std::chrono::seconds(20), std::chrono::milliseconds(20)))
          << kind.prefix << " is shown";
      // The layer draws the caption and the frame; the window manager adds none of its own.
      const std::optional<Area> client = Client(kind.prefix);
      const std::optional<Area> frame = client ? FrameOf(display_, client->window) : std::nullopt;
      ASSERT_TRUE(client && frame);
      EXPECT_LE(frame->width - client->width, 2) << kind.prefix << " gets no second frame";
      EXPECT_LE(frame->height - client->height, 2) << kind.prefix << " gets no second caption";
    }
    const std::optional<Area> main = Client("GUVKIT");
    ASSERT_TRUE(ClickAt(InClient(*main)));
    ASSERT_TRUE(AloneActive("GUVKIT"));
    ASSERT_TRUE(RunXdotool("key s"));
    ASSERT_TRUE(LogsWithin("running"));
  }

  std::string log_;
};

TEST_P(WindowManagerTest, WindowsMovedAndRaisedByTheWindowManagerTakeTheClicksAimedAtThem) {
  ASSERT_NO_FATAL_FAILURE(StartUserProgram());
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.prefix);
    const std::optional<Area> before = Client(kind.prefix);
    ASSERT_TRUE(before);
    // The window manager moves the frame of a window dragged with Alt held anywhere on it. It
    // starts the move on a first step and follows the pointer once it has: the pointer steps
    // on until the window is where the drag ends.
    const Point grip = {before->x + before->width / 2, before->y + kFrame + kCaption / 2};
    const auto at = [&](int x, int y) {
      return " mousemove " + std::to_string(grip.x + x) + " " + std::to_string(grip.y + y);
    };
    const Point dragged = {before->x + kDrag.x, before->y + kDrag.y};
    ASSERT_TRUE(RunXdotool(at(0, 0) + " keydown alt mousedown 1" + at(kDrag.x / 2, kDrag.y / 2)));
    const bool followed = Eventually(
        [&] {
          const std::optional<Area> a = Client(kind.prefix);
          if (a && a->x == dragged.x && a->y == dragged.y) return true;
          RunXdotool(at(kDrag.x - 1, kDrag.y) + at(kDrag.x, kDrag.y));
          return false;
        },
        std::chrono::seconds(10), std::chrono::milliseconds(50));
    ASSERT_TRUE(RunXdotool("mouseup 1 keyup alt"));
    EXPECT_TRUE(followed) << "the window manager moves the window with the pointer";
    EXPECT_TRUE(LiesAt(kind.prefix, dragged));
    // A client's configure request goes through the window manager too.
    ASSERT_TRUE(RunXdotool("windowmove " + std::to_string(before->window) + " " +
                           std::to_string(kind.to.x) + " " + std::to_string(kind.to.y)));
    EXPECT_TRUE(LiesAt(kind.prefix, kind.to));
  }

  // Raised and focused through _NET_ACTIVE_WINDOW, as a task bar does.
  const std::optional<Area> text = Client("TextWindow 0");
  ASSERT_TRUE(text);
  ASSERT_TRUE(RunXdotool("windowactivate " + std::to_string(text->window)));
  EXPECT_TRUE(AloneActive("TextWindow 0"));

  // A click on the second button counts that button.
  const std::optional<Area> buttons = Client("ButtonBox");
  ASSERT_TRUE(buttons);
  const int buttonsTop = buttons->y + kFrame + kCaption;
  ASSERT_TRUE(ClickAt({buttons->x + buttons->width * 3 / 4,
                       buttonsTop + (buttons->y + buttons->height - kFrame - buttonsTop) / 4}));
  EXPECT_TRUE(LogsWithin("button 1 total 1"));
  EXPECT_TRUE(AloneActive("ButtonBox"));

  // A click into the first field and typing change that field.
  const std::optional<Area> input = Client("InputBox");
  ASSERT_TRUE(input);
  ASSERT_TRUE(ClickAt(
      {input->x + kFrame + kLabelWidth + 8 + kFieldWidth / 2, input->y + kFrame + kCaption + 16}));
  ASSERT_TRUE(RunXdotool("key --delay 30 ctrl+a type --delay 30 77"));
  ASSERT_TRUE(RunXdotool("key --delay 30 Tab"));
  EXPECT_TRUE(LogsWithin("field 0 77"));
  EXPECT_TRUE(AloneActive("InputBox"));

  // Clicks into the windows that only show.
  for (const char* shows : {"TextWindow 0", "Picture"}) {
    const std::optional<Area> a = Client(shows);
    ASSERT_TRUE(a);
    ASSERT_TRUE(ClickAt(InClient(*a)));
    EXPECT_TRUE(AloneActive(shows));
  }

  // A right click on the Main Window opens its menu (an unmanaged window of the program's) and
  // Esc closes it.
  const std::optional<Area> main = Client("GUVKIT");
  ASSERT_TRUE(main);
  const auto menus = [&] {
    int shown = 0;
    for (Window w : MappedStack(display_)) {
      XWindowAttributes a;
      if (XGetWindowAttributes(display_, w, &a) && a.override_redirect) ++shown;
    }
    return shown;
  };
  const int before = menus();
  ASSERT_TRUE(RunXdotool("mousemove " + std::to_string(InClient(*main).x) + " " +
                         std::to_string(InClient(*main).y) + " click 3"));
  EXPECT_TRUE(Eventually([&] { return menus() == before + 1; }, std::chrono::seconds(10),
                         std::chrono::milliseconds(20)))
      << "the Main Window's menu opens";
  EXPECT_TRUE(AloneActive("GUVKIT"));
  ASSERT_TRUE(RunXdotool("key Escape"));
  EXPECT_TRUE(Eventually([&] { return menus() == before; }, std::chrono::seconds(10),
                         std::chrono::milliseconds(20)));
  EXPECT_FALSE(Logged("button 0 total 1") || Logged("field 1 77"))
      << "nothing else was pressed or typed into:\n"
      << LogText();
}

// The Main Window drops into its place step by step as it appears, while the window manager
// frames it and reports where: the place the layer moved it to last is where the layer keeps
// it, so that a click on its menu bar reaches the item under the pointer.
TEST_P(WindowManagerTest, AMenuBarClickAsSoonAsTheWindowsAppearReachesItsItem) {
  ASSERT_TRUE(LogsWithin("setup", std::chrono::seconds(30)));
  for (const Kind& kind : kKinds)
    ASSERT_TRUE(Eventually([&] { return Client(kind.prefix).has_value(); },
                           std::chrono::seconds(20), std::chrono::milliseconds(20)))
        << kind.prefix << " is shown";
  // At rest: the same place in five polls a quarter of a second apart (the drop passes its
  // final place more than once, a tenth of a second or so apart, before it stays there).
  std::optional<Area> main, before;
  int same = 0;
  ASSERT_TRUE(Eventually(
      [&] {
        before = main;
        main = Client("GUVKIT");
        const bool still = main && before && main->x == before->x && main->y == before->y;
        same = still ? same + 1 : 0;
        return same == 4;
      },
      std::chrono::seconds(20), std::chrono::milliseconds(250)));
  ASSERT_TRUE(ClickAt({main->x + kStartItem.x, main->y + kStartItem.y}));
  EXPECT_TRUE(LogsWithin("running")) << "the click on Start started the program";
}

// The layer moves a window dragged by the caption it draws; the window manager carries out
// each step, and the window ends where the pointer let go of it, however far the last step.
TEST_P(WindowManagerTest, ADragOnTheProgramsOwnCaptionEndsWhereThePointerLetGo) {
  ASSERT_NO_FATAL_FAILURE(StartUserProgram());
  const std::optional<Area> before = Client("TextWindow 0");
  ASSERT_TRUE(before);
  const Point grip = {before->x + 40, before->y + kFrame + kCaption / 2};
  const auto at = [&](int x, int y) {
    return " mousemove " + std::to_string(grip.x + x) + " " + std::to_string(grip.y + y);
  };
  ASSERT_TRUE(
      RunXdotool(at(0, 0) + " mousedown 1" + at(10, 5) + at(20, 10) + at(120, 60) + " mouseup 1"));
  EXPECT_TRUE(LiesAt("TextWindow 0", {before->x + 120, before->y + 60}));
}

INSTANTIATE_TEST_SUITE_P(RealWindowManagers, WindowManagerTest,
                         ::testing::Values("/usr/bin/openbox", "/usr/bin/fluxbox"),
                         [](const auto& info) {
                           return std::filesystem::path(info.param).filename().string();
                         });

// The log file Text Window 0 of the program keeps, whatever instance the program is.
std::string TextWindowLog(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("GUVKIT", 0) == 0 && name.size() > 5 &&
        name.compare(name.size() - 5, 5, "0.LOG") == 0) {
      std::ostringstream text;
      text << std::ifstream(entry.path()).rdbuf();
      return text.str();
    }
  }
  return "";
}

class OpenboxClose : public WindowManagerTest {};

TEST_P(OpenboxClose, AltF4OnTheMainWindowEndsTheProgramThroughExit) {
  ASSERT_NO_FATAL_FAILURE(StartUserProgram());
  // The window manager closes the window it has focused: the Main Window still, once running.
  // Now and then openbox lets the key through to that window (its grab did not take it; no
  // keymap change nor grab of anyone else's is seen then), and the program closes it itself.
  ASSERT_TRUE(AloneActive("GUVKIT"));
  ASSERT_TRUE(RunXdotool("key alt+F4"));
  EXPECT_EQ(WaitFor(pid_, std::chrono::seconds(20)), 0) << "the program ends as Exit ends it";
  pid_ = -1;
  // The log's last lines reach the file only when Exit closes it.
  const std::string log = TextWindowLog(dir_.File(""));
  // The log keeps the desktop's line ends.
  EXPECT_EQ(log.rfind("line 0\r\n", 0), 0u) << log;
  const std::string last = "line 39\r\n";
  EXPECT_TRUE(log.size() >= last.size() &&
              log.compare(log.size() - last.size(), last.size(), last) == 0)
      << log;
}

INSTANTIATE_TEST_SUITE_P(Openbox, OpenboxClose, ::testing::Values("/usr/bin/openbox"),
                         [](const auto&) { return std::string("openbox"); });

}  // namespace
}  // namespace x11test
