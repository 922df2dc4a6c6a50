// A high-resolution screen under Xvfb: 3840 x 2160 with Xft.dpi 192 in the X resources, as a
// desktop sets them for such a screen. Every pixel of the layer is shown as 2 x 2 pixels of the
// screen, with MIT-SHM and without, and what the server reports in the screen's pixels (the
// screen's size and work area, pointer positions, places another client gives, drop positions)
// reaches the host divided back.
#include <gtest/gtest.h>

#include <X11/Xatom.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/x11/recorded_input.h"
#include "tests/x11/repeated_picture.h"
#include "tests/x11/x11_fixture.h"
#include "tests/x11/xdnd_source.h"

namespace x11test {
namespace {

using Calls = std::vector<std::string>;
using platform::RECT;

constexpr int kScale = 2;

std::string Number(int n) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(SurfaceId(n)));
}

// Sets a root property of 32-bit items, as a window manager publishes its work area.
void SetRootCardinals(Display* d, const char* name, const std::vector<long>& items) {
  XChangeProperty(d, DefaultRootWindow(d), XInternAtom(d, name, False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(items.data()),
                  static_cast<int>(items.size()));
}

class ScaledScreenTest : public X11Test {
 protected:
  std::string Screen() const override { return "3840x2160x24"; }
  // What xrdb leaves on the root for "Xft.dpi: 192".
  void PrepareServer() override {
    const std::string resources = "Xft.dpi:\t192\n";
    XChangeProperty(observer_, DefaultRootWindow(observer_), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
  }

  // Creates and shows a top-level surface at `outer`; returns its X window once it is viewable.
  Window ShowSurface(int n, const RECT& outer) {
    backend_->CreateSurface(SurfaceId(n), platform::SurfaceKind::kTopLevel, outer);
    backend_->ShowSurface(SurfaceId(n), true);
    const Window window = NewSurfaceWindow();
    EXPECT_TRUE(Eventually([&] { return Attributes(window).map_state == IsViewable; }));
    return window;
  }
  // Where the window lies on the screen, in the screen's pixels.
  RECT Geometry(Window window) {
    const XWindowAttributes a = Attributes(window);
    return RECT{a.x, a.y, a.x + a.width, a.y + a.height};
  }
};

class ScaledPresentTest : public ScaledScreenTest, public ::testing::WithParamInterface<bool> {
 protected:
  bool SharedMemory() const override { return GetParam(); }
};

TEST_P(ScaledPresentTest, SurfacesAreTwiceAsLargeWithEveryPixelRepeated) {
  const Picture first = Picture::Pattern(200, 150, 1);
  const Window window = ShowSurface(1, {100, 80, 300, 230});
  EXPECT_EQ(Geometry(window), (RECT{200, 160, 600, 460}));
  backend_->Present(SurfaceId(1), ViewOf(first), {0, 0, 200, 150});
  EXPECT_TRUE(ScreenShows(Repeated(first, kScale), {0, 0, 400, 300}, {200, 160}));

  // Only the damage is shown anew, at its doubled place.
  const Picture second = Picture::Pattern(200, 150, 2);
  backend_->Present(SurfaceId(1), ViewOf(second), {10, 20, 60, 50});
  EXPECT_TRUE(ScreenShows(Repeated(second, kScale), {20, 40, 120, 100}, {220, 200}));
  EXPECT_TRUE(ScreenShows(Repeated(first, kScale), {120, 0, 400, 300}, {320, 160}));
  EXPECT_TRUE(ScreenShows(Repeated(first, kScale), {0, 100, 400, 300}, {200, 260}));

  // A move and a resize keep the picture's pixels where both sizes overlap.
  backend_->MoveSurface(SurfaceId(1), {150, 100, 370, 260});
  ASSERT_TRUE(Eventually([&] { return Geometry(window) == RECT{300, 200, 740, 520}; }));
  const Picture third = Picture::Pattern(220, 160, 3);
  backend_->Present(SurfaceId(1), ViewOf(third), {0, 0, 220, 160});
  EXPECT_TRUE(ScreenShows(Repeated(third, kScale), {0, 0, 440, 320}, {300, 200}));
}

INSTANTIATE_TEST_SUITE_P(Presenting, ScaledPresentTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SharedMemory" : "PutImage"; });

TEST_F(ScaledScreenTest, TheScreenAndItsWorkAreaAreMeasuredInTheLayersPixels) {
  EXPECT_EQ(backend_->ScreenSize().cx, 1920);
  EXPECT_EQ(backend_->ScreenSize().cy, 1080);
  EXPECT_EQ(backend_->WorkArea(), (RECT{0, 0, 1920, 1080}));
  // A panel of 40 screen pixels at the top.
  SetRootCardinals(observer_, "_NET_CURRENT_DESKTOP", {0});
  SetRootCardinals(observer_, "_NET_WORKAREA", {0, 40, 3840, 2120});
  XSync(observer_, False);
  EXPECT_EQ(backend_->WorkArea(), (RECT{0, 20, 1920, 1080}));
}

TEST_F(ScaledScreenTest, PointerInputIsDividedBack) {
  ForgetRecordedInput();
  ShowSurface(1, {100, 100, 500, 400});
  backend_->FocusSurface(SurfaceId(1));
  // Both screen pixels of a layer pixel give that pixel.
  const std::string at = " on " + Number(1) + " at 150 120";
  for (const char* move : {"mousemove 300 240", "mousemove 301 241"}) {
    ASSERT_TRUE(RunXdotool(move));
    EXPECT_EQ(TakeRecordedInputThrough("move 50 20" + at), Calls{"move 50 20" + at}) << move;
  }
  ASSERT_TRUE(RunXdotool("click 1 click 4"));
  EXPECT_EQ(
      TakeRecordedInputThrough("wheel 120 50 20" + at),
      (Calls{"button left down 50 20" + at, "button left up 50 20" + at, "wheel 120 50 20" + at}));
  ASSERT_TRUE(RunXdotool("mousemove 999 799"));
  EXPECT_EQ(
      TakeRecordedInputThrough("move 399 299" + std::string(" on ") + Number(1) + " at 499 399"),
      Calls{"move 399 299 on " + Number(1) + " at 499 399"});
}

// The backend's own moves come back from the server doubled; divided, they are the moves the
// layer asked for and are not reported again. Another client's move is, in the layer's pixels.
TEST_F(ScaledScreenTest, PlacesAnotherClientGivesAreReportedInTheLayersPixels) {
  const Window window = ShowSurface(1, {100, 100, 180, 160});
  ForgetRecordedInput();
  for (int x : {110, 120, 130}) backend_->MoveSurface(SurfaceId(1), {x, 100, x + 80, 160});
  ASSERT_TRUE(Eventually([&] { return Attributes(window).x == 260; }));
  XMoveWindow(observer_, window, 601, 400);
  XFlush(observer_);
  EXPECT_TRUE(DesktopReported("placed " + Number(1) + " 300 200 380 260"));
  EXPECT_EQ(TakeDesktopReports(), Calls{"placed " + Number(1) + " 300 200 380 260"});
}

TEST_F(ScaledScreenTest, DropPositionsAreDividedBack) {
  const Window window = ShowSurface(1, {100, 100, 500, 400});
  ForgetRecordedInput();
  SetFilesAccepted(true);
  XdndSource source(xvfb_.Name());
  ASSERT_TRUE(source.valid());
  const DragOutcome outcome = source.Drag(window, 301, 241, {kUriList}, "file:///tmp/a.png\r\n");
  EXPECT_TRUE(outcome.taken);
  EXPECT_EQ(TakeRecordedInput(1), Calls{"drop " + Number(1) + " 150 120 /tmp/a.png"});
}

}  // namespace
}  // namespace x11test
