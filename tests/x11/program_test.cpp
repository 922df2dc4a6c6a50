// The whole program on a real X server: it starts, shows the Main Window exactly as the
// headless backend draws it, reacts to the pointer and keys from xdotool, and ends by itself.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/scratch_folder.h"
#include "tests/x11/dripping_owner.h"
#include "tests/x11/headless_main_window.h"
#include "tests/x11/top_windows.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

constexpr int kScreenW = 1280, kScreenH = 1024;
// The Main Window's resting place on that screen: centred, its bottom on the work area's.
constexpr int kMainW = 248, kMainH = 83;
constexpr int kMainX = (kScreenW - kMainW) / 2, kMainY = kScreenH - kMainH;

// Starts a program with `runtimeDir` as its runtime folder (the test's own stays unchanged).
pid_t Spawn(const std::vector<std::string>& args, const std::string& runtimeDir,
            bool withDisplay = true) {
  ChildSetup setup;
  setup.environment.push_back({"XDG_RUNTIME_DIR", runtimeDir});
  if (!withDisplay) setup.environment.push_back({"DISPLAY", std::nullopt});
  return StartChild(args, setup);
}

// Waits until the screen at the Main Window's resting place shows `expected`.
bool ShowsWithin(Display* d, const Picture& expected, std::chrono::seconds limit) {
  return Eventually(
      [&] {
        return RootPixels(d, kMainX, kMainY, expected.width, expected.height) == expected.pixels;
      },
      limit, std::chrono::milliseconds(50));
}

bool OverrideRedirectMapped(Display* d) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  bool found = false;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return false;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, children[i], &a) && a.override_redirect &&
        a.map_state == IsViewable)
      found = true;
  }
  if (children) XFree(children);
  return found;
}

TEST(Program, WithoutADisplayItSaysHowToRunAScript) {
  // A private runtime folder, so that instances of other tests running meanwhile don't count.
  const ScratchFolder runtime;
  ASSERT_TRUE(runtime.Made());
  pid_t pid = Spawn({GUVKIT_GUI}, runtime.File(""), /*withDisplay=*/false);
  EXPECT_EQ(WaitFor(pid, std::chrono::seconds(10)), 1);
}

TEST(Program, MainWindowOnX11MatchesHeadlessAndAnswersInput) {
  const ScratchFolder runtime;
  ASSERT_TRUE(runtime.Made());
  const std::string dir = runtime.File("");
  Picture expected = HeadlessMainWindow(dir, "1280x1024");
  ASSERT_EQ(expected.width, kMainW);
  ASSERT_EQ(expected.height, kMainH);

  Xvfb server;
  if (!server.Start(true)) GTEST_SKIP() << "Xvfb could not be started";
  pid_t pid = Spawn({GUVKIT_GUI}, dir);
  ASSERT_GT(pid, 0);
  Display* d = OpenObserver(server.Name());
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(ShowsWithin(d, expected, std::chrono::seconds(20)))
      << "the Main Window on X11 differs from the headless one";

  // With no window manager, focus follows the pointer: move it over the window first.
  int cx = kMainX + kMainW / 2, cy = kMainY + kMainH - 12;
  ASSERT_TRUE(RunXdotool("mousemove " + std::to_string(cx) + " " + std::to_string(cy)));
  ASSERT_TRUE(RunXdotool("click 3"));
  Eventually([&] { return OverrideRedirectMapped(d); }, std::chrono::seconds(10),
             std::chrono::milliseconds(20));
  EXPECT_TRUE(OverrideRedirectMapped(d)) << "no popup menu after a right click";
  ASSERT_TRUE(RunXdotool("key Escape"));
  Eventually([&] { return !OverrideRedirectMapped(d); }, std::chrono::seconds(10),
             std::chrono::milliseconds(20));
  EXPECT_FALSE(OverrideRedirectMapped(d)) << "Esc did not close the popup menu";

  // X on the Main Window is Exit. The program's own windows, opened after it, have the focus
  // until a click activates the Main Window again.
  ASSERT_TRUE(RunXdotool("mousemove " + std::to_string(cx) + " " + std::to_string(cy)));
  ASSERT_TRUE(RunXdotool("click 1"));
  ASSERT_TRUE(RunXdotool("key x"));
  EXPECT_EQ(WaitFor(pid, std::chrono::seconds(15)), 0);
  XCloseDisplay(d);
}

// A paste from an owner that drips its picture a byte at a time ends at the transfer's deadline
// with nothing, and Exit, chosen meanwhile, ends the program: the UI thread that waits in the
// paste takes it once the paste has given up.
TEST(Program, APasteFromADrippingOwnerEndsAndExitStillWorks) {
  const ScratchFolder runtime;
  ASSERT_TRUE(runtime.Made());
  Xvfb server;
  if (!server.Start(true)) GTEST_SKIP() << "Xvfb could not be started";
  pid_t pid = Spawn({GUVKIT_GUI}, runtime.File(""));
  ASSERT_GT(pid, 0);
  Display* d = OpenObserver(server.Name());
  ASSERT_NE(d, nullptr);
  // Clicked at its resting place once the Main Window has dropped in there, and after the
  // set-up's last window, which shown after the click would take the activation from it.
  std::optional<Area> main;
  ASSERT_TRUE(Eventually(
      [&] {
        main = MappedWindow(d, "GUVKIT");
        return main && main->x == kMainX && main->y == kMainY &&
               MappedWindow(d, "InputBox").has_value();
      },
      std::chrono::seconds(20)))
      << "the program's windows did not come to rest";
  DrippingOwner owner(server.Name(), {"image/png", "image/bmp"});
  ASSERT_TRUE(owner.Owns());

  // A click on the Main Window, then Ctrl+V, until the paste asks for the picture: the first
  // click after the start does not always make the Main Window the one that takes the keys.
  const std::string click = "mousemove " + std::to_string(main->x + main->width / 2) + " " +
                            std::to_string(main->y + main->height - 12) + " click 1";
  ASSERT_TRUE(Eventually(
      [&] {
        return owner.Transfers() > 0 || !RunXdotool(click) ||
               !RunXdotool("keydown ctrl key v keyup ctrl");
      },
      std::chrono::seconds(30), std::chrono::milliseconds(1500)))
      << "the paste never asked for the picture";
  ASSERT_GT(owner.Transfers(), 0) << "xdotool failed";
  ASSERT_TRUE(RunXdotool("key x"));
  EXPECT_EQ(WaitFor(pid, std::chrono::minutes(1)), 0)
      << "Exit was not taken while the owner dripped (" << owner.Pieces() << " pieces)";
  XCloseDisplay(d);
}

}  // namespace
}  // namespace x11test
