// Every kind of framework window on a real X server looks exactly as the headless backend
// draws it: a layout of Text Windows, Image Windows of both depths, the Input Box, the Button
// Box and the Main Window, compared window by window with the headless screen of the same
// program (the root window around them is the server's own).
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/png_picture.h"
#include "tests/support/scratch_folder.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

struct Rect {
  int left, top, right, bottom;
};

std::string FileText(const std::string& path) {
  std::ifstream file(path);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The outer rectangles of the visible top-level windows in a state file (only the entries of
// its window list say whether they are visible).
std::vector<Rect> WindowRects(const std::string& state) {
  std::vector<Rect> rects;
  const std::regex rect(
      R"re("rect": *\[(-?\d+), *(-?\d+), *(-?\d+), *(-?\d+)\], *"visible": *true)re");
  for (std::sregex_iterator m(state.begin(), state.end(), rect), end; m != end; ++m) {
    rects.push_back(
        {std::stoi((*m)[1]), std::stoi((*m)[2]), std::stoi((*m)[3]), std::stoi((*m)[4])});
  }
  return rects;
}

std::vector<std::uint32_t> Crop(const Picture& screen, const Rect& r) {
  std::vector<std::uint32_t> pixels;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) pixels.push_back(screen.pixels[y * screen.width + x]);
  }
  return pixels;
}

pid_t Spawn(const std::vector<std::string>& args, const std::string& runtimeDir) {
  ChildSetup setup;
  setup.environment.push_back({"XDG_RUNTIME_DIR", runtimeDir});
  return StartChild(args, setup);
}

TEST(WindowKinds, EveryKindOfWindowOnX11MatchesItsHeadlessSurface) {
  const ScratchFolder run;
  ASSERT_TRUE(run.Made());
  std::ofstream(run.File("look.script")) << "settle\nscreenshot " << run.File("screen.png")
                                         << "\nstate " << run.File("state.json") << "\nexit\n";
  pid_t headless =
      Spawn({LAYOUT_SCRIPT, "--screen", "1280x1024", run.File("look.script")}, run.File(""));
  ASSERT_EQ(WaitFor(headless, std::chrono::seconds(30)), 0);
  const Picture screen = ReadPng(run.File("screen.png"));
  const std::vector<Rect> rects = WindowRects(FileText(run.File("state.json")));
  ASSERT_EQ(rects.size(), 9u) << "Main Window, two Text Windows, four images, two boxes";

  Xvfb server;
  if (!server.Start(true)) GTEST_SKIP() << "Xvfb could not be started";
  pid_t pid = Spawn({LAYOUT_GUI}, run.File(""));
  ASSERT_GT(pid, 0);
  Display* d = OpenObserver(server.Name());
  ASSERT_NE(d, nullptr);
  for (const Rect& r : rects) {
    const std::vector<std::uint32_t> expected = Crop(screen, r);
    EXPECT_TRUE(Eventually(
        [&] {
          return RootPixels(d, r.left, r.top, r.right - r.left, r.bottom - r.top) == expected;
        },
        std::chrono::seconds(20), std::chrono::milliseconds(50)))
        << "the window at (" << r.left << ", " << r.top << ") differs on X11";
  }
  XCloseDisplay(d);
  Kill(pid);
}

}  // namespace
}  // namespace x11test
