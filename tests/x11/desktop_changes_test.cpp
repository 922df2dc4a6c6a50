// What the backend tells its host of the desktop: a place or a focus another client gave a
// surface is reported; the server carrying out the backend's own moves and focus is not, so
// that the layer never hears back a place or a focus it has since left.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/x11/recorded_input.h"
#include "tests/x11/x11_fixture.h"

namespace x11test {
namespace {

using Reports = std::vector<std::string>;

std::string Number(int n) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(SurfaceId(n)));
}

class DesktopChangesTest : public X11Test {
 protected:
  void SetUp() override {
    X11Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (int n : {1, 2}) {
      backend_->CreateSurface(SurfaceId(n), platform::SurfaceKind::kTopLevel,
                              {100 * n, 100, 100 * n + 80, 160});
      backend_->ShowSurface(SurfaceId(n), true);
      windows_.push_back(NewSurfaceWindow());
      ASSERT_TRUE(Eventually([&] { return Attributes(windows_.back()).map_state == IsViewable; }));
    }
    ForgetRecordedInput();
  }
  // Another client (a window manager would) moves or focuses a surface's window.
  void MovedByAnother(int n, int x, int y) {
    XMoveWindow(observer_, windows_[n - 1], x, y);
    XFlush(observer_);
  }
  void FocusedByAnother(int n) {
    XSetInputFocus(observer_, windows_[n - 1], RevertToPointerRoot, CurrentTime);
    XFlush(observer_);
  }

  std::vector<Window> windows_;
};

TEST_F(DesktopChangesTest, PlacesOthersGiveAreReportedAndTheBackendsOwnMovesAreNot) {
  MovedByAnother(1, 300, 200);
  EXPECT_TRUE(DesktopReported("placed " + Number(1) + " 300 200 380 260"));
  EXPECT_EQ(TakeDesktopReports(), Reports{"placed " + Number(1) + " 300 200 380 260"});
  // The layer's own steps, then another client's move: the server reports in order, so once
  // the last is in, the steps' echoes have passed.
  for (int x : {310, 320, 330}) backend_->MoveSurface(SurfaceId(1), {x, 200, x + 80, 260});
  // Requests of two clients reach the server in no fixed order.
  ASSERT_TRUE(Eventually([&] { return Attributes(windows_[0]).x == 330; }));
  MovedByAnother(1, 500, 400);
  EXPECT_TRUE(DesktopReported("placed " + Number(1) + " 500 400 580 460"));
  EXPECT_EQ(TakeDesktopReports(), Reports{"placed " + Number(1) + " 500 400 580 460"});
}

TEST_F(DesktopChangesTest, FocusOthersGiveIsReportedAndTheFocusTheBackendGivesIsNot) {
  FocusedByAnother(1);
  EXPECT_TRUE(DesktopReported("focused " + Number(1) + " in"));
  TakeDesktopReports();
  backend_->FocusSurface(SurfaceId(2));
  backend_->FocusSurface(SurfaceId(1));
  backend_->FocusSurface(SurfaceId(2));
  // The focus is on 2 after the first request too: a move asked after the three shows when
  // the server has carried out all of them (it takes a client's requests in order).
  backend_->MoveSurface(SurfaceId(1), {150, 300, 230, 360});
  ASSERT_TRUE(Eventually([&] {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(observer_, &focus, &revert);
    return Attributes(windows_[0]).x == 150 && focus == windows_[1];
  }));
  FocusedByAnother(1);
  EXPECT_TRUE(DesktopReported("focused " + Number(1) + " in"));
  EXPECT_EQ(TakeDesktopReports(),
            (Reports{"focused " + Number(2) + " out", "focused " + Number(1) + " in"}));
}

}  // namespace
}  // namespace x11test
