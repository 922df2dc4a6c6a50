// Caption drags and frame sizing run as modal loops on the window's thread and offer every
// step to the window procedure first.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/window/input.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "window_thread.h"

namespace platform {
namespace {

using testing::Settle;
using testing::WindowThread;

std::atomic<int> gMovingSteps{0};
std::atomic<bool> gLockSize{false};
std::vector<WPARAM> gSizingEdges;

// Snaps the left edge to x = 0 when it comes within 7 pixels, as the framework's snapping does.
LRESULT DragProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_MOVING) {
    ++gMovingSteps;
    RECT* r = reinterpret_cast<RECT*>(l);
    if (r->left >= 0 && r->left < 8) {
      r->right -= r->left;
      r->left = 0;
    }
    return 0;
  }
  if (m == WM_SIZING) {
    gSizingEdges.push_back(w);
    if (gLockSize) GetWindowRect(h, reinterpret_cast<RECT*>(l));
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

void Drag(POINT from, int dx, int dy) {
  input::PointerMoved(from.x, from.y);
  input::ButtonChanged(input::Button::kLeft, true, from.x, from.y);
  int steps = std::max(std::abs(dx), std::abs(dy)) / 4 + 1;
  for (int i = 1; i <= steps; ++i)
    input::PointerMoved(from.x + dx * i / steps, from.y + dy * i / steps);
  input::ButtonChanged(input::Button::kLeft, false, from.x + dx, from.y + dy);
  Settle();
}

class DragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = thread_.Run([] {
      return CreateWindowEx(0, testing::TestClass(u"drag", DragProc), u"drag",
                            WS_VISIBLE | WS_CAPTION | WS_THICKFRAME, 100, 100, 300, 200, nullptr,
                            nullptr, nullptr, nullptr);
    });
    Settle();
  }
  void TearDown() override {
    thread_.Run([&] { return DestroyWindow(window_); });
  }
  RECT Rect() {
    RECT r;
    GetWindowRect(window_, &r);
    return r;
  }
  POINT Caption() {
    RECT c = inspect::NonClient(window_).caption;
    return {(c.left + c.right) / 2, (c.top + c.bottom) / 2};
  }

  WindowThread thread_;
  HWND window_ = nullptr;
};

// A display reports each step on the surface, measured from where it still showed the window
// when the pointer moved (here: where the drag began, as if it never caught up), and where the
// pointer is on the screen: the window ends where the pointer let go.
TEST_F(DragTest, ADragReportedOnTheSurfaceEndsWhereThePointerLetGoHoweverTheDisplayLags) {
  const RECT before = Rect();
  const POINT from = Caption();
  const auto step = [&](int dx, int dy, bool press, bool release) {
    const POINT screen{from.x + dx, from.y + dy};
    const int x = screen.x - before.left, y = screen.y - before.top;
    if (press || release) {
      input::ButtonChangedOn(window_, input::Button::kLeft, press, x, y, screen);
    } else {
      input::PointerMovedOn(window_, x, y, screen);
    }
    // The window's thread moves the window before the display reports the next step.
    Settle();
  };
  step(0, 0, true, false);
  for (int i = 1; i <= 5; ++i) step(12 * i, 8 * i, false, false);
  step(60, 40, false, true);
  const RECT after = Rect();
  EXPECT_EQ(after.left, before.left + 60);
  EXPECT_EQ(after.top, before.top + 40);
}

TEST_F(DragTest, CaptionDragMovesByThePointerAndLetsTheProcedureSnap) {
  gMovingSteps = 0;
  Drag(Caption(), 40, 25);
  EXPECT_EQ(Rect(), (RECT{140, 125, 440, 325}));
  // Pointer moves are coalesced when the window's thread falls behind, so there is at least
  // one step, not necessarily one per move.
  EXPECT_GE(gMovingSteps.load(), 1);
  Drag(Caption(), -134, 0);  // left edge proposed at 6: snapped to 0
  EXPECT_EQ(Rect().left, 0);
  EXPECT_EQ(Rect().right - Rect().left, 300);
}

TEST_F(DragTest, FrameSizingSendsTheEdgeAndHonoursTheMinimum) {
  thread_.Run([] {
    gSizingEdges.clear();
    gLockSize = false;
    return 0;
  });
  RECT r = Rect();
  Drag({r.right - 2, (r.top + r.bottom) / 2}, 50, 0);
  EXPECT_EQ(Rect(), (RECT{100, 100, 450, 300}));
  r = Rect();
  Drag({r.left + 1, r.bottom - 1}, 400, 0);  // bottom-left corner, past the minimum width
  EXPECT_EQ(Rect().right - Rect().left, GetSystemMetrics(SM_CXMIN));
  std::vector<WPARAM> edges = thread_.Run([] { return gSizingEdges; });
  ASSERT_FALSE(edges.empty());
  EXPECT_EQ(edges.front(), static_cast<WPARAM>(WMSZ_RIGHT));
  EXPECT_EQ(edges.back(), static_cast<WPARAM>(WMSZ_BOTTOMLEFT));
}

TEST_F(DragTest, ProcedureCanLockTheSize) {
  gLockSize = true;
  RECT before = Rect();
  Drag({before.right - 2, (before.top + before.bottom) / 2}, 60, 0);
  EXPECT_EQ(Rect(), before);
  gLockSize = false;
}

}  // namespace
}  // namespace platform
