// Where a click lands decides its message: caption, frame, close box or client area.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/window/input.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "window_thread.h"

namespace platform {
namespace {

using testing::Settle;
using testing::WindowThread;

struct Seen {
  UINT message;
  WPARAM wParam;
};
// Filled by ClickProc on the window's thread, so tests clear and copy it through jobs there.
std::vector<Seen> gSeen;

// Recording does not consume the message: DefWindowProc still acts on it, which is how WM_CLOSE
// ends up destroying the window.
LRESULT ClickProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_NCRBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_CLOSE:
      // For WM_NCRBUTTONDOWN wParam is the hit-test code, which tells caption from frame. The
      // other messages store 0.
      gSeen.push_back({m, m == WM_NCRBUTTONDOWN ? w : 0});
      break;
  }
  return DefWindowProc(h, m, w, l);
}

// Moves the pointer to the spot before pressing, as a real mouse would, and gives all three events
// the same point.
void Click(POINT p, input::Button b) {
  input::PointerMoved(p.x, p.y);
  input::ButtonChanged(b, true, p.x, p.y);
  input::ButtonChanged(b, false, p.x, p.y);
}

class ClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = thread_.Run([] {
      // CS_DBLCLKS is needed for WM_LBUTTONDBLCLK; without it the second click would arrive as
      // another WM_LBUTTONDOWN.
      gSeen.clear();
      return CreateWindowEx(0, testing::TestClass(u"clicks", ClickProc, CS_DBLCLKS), u"clicks",
                            WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 200, 200, 300,
                            200, nullptr, nullptr, nullptr, nullptr);
    });
    Settle();
    // Starts each test with an empty record once creation has settled. The comma expression gives
    // the job a result to return.
    thread_.Run([] { return gSeen.clear(), 0; });
  }
  // Waits for the input to be handled before copying, since clicks are processed on the other
  // thread.
  std::vector<Seen> Recorded() {
    Settle();
    return thread_.Run([] { return gSeen; });
  }
  WindowThread thread_;
  HWND window_ = nullptr;
};

TEST_F(ClickTest, RightClicksOnCaptionAndFrameAreNonClient) {
  RECT caption = inspect::NonClient(window_).caption;
  Click({caption.left + 20, caption.top + 5}, input::Button::kRight);
  // The window spans x 200 to 500 and y 200 to 400, so x = 201 is one pixel inside its left edge
  // and (350, 300) is its centre.
  Click({201, 300}, input::Button::kRight);  // left frame
  Click({350, 300}, input::Button::kRight);  // client
  auto seen = Recorded();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].message, static_cast<UINT>(WM_NCRBUTTONDOWN));
  EXPECT_EQ(seen[0].wParam, static_cast<WPARAM>(HTCAPTION));
  EXPECT_EQ(seen[1].message, static_cast<UINT>(WM_NCRBUTTONDOWN));
  EXPECT_EQ(seen[1].wParam, static_cast<WPARAM>(HTLEFT));
  EXPECT_EQ(seen[2].message, static_cast<UINT>(WM_RBUTTONDOWN));
}

TEST_F(ClickTest, SecondQuickClickIsADoubleClick) {
  Click({350, 300}, input::Button::kLeft);
  // One pixel of movement still counts as the same place. The third click follows a completed
  // pair, so it starts afresh as a plain button-down.
  Click({351, 301}, input::Button::kLeft);
  Click({351, 301}, input::Button::kLeft);
  auto seen = Recorded();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(seen[1].message, static_cast<UINT>(WM_LBUTTONDBLCLK));
  EXPECT_EQ(seen[2].message, static_cast<UINT>(WM_LBUTTONDOWN));
}

TEST_F(ClickTest, CloseBoxClosesTheWindow) {
  RECT box = inspect::NonClient(window_).closeBox;
  // An empty rectangle would mean there is no close box to aim at, so the test stops here.
  ASSERT_LT(box.left, box.right);
  Click({(box.left + box.right) / 2, (box.top + box.bottom) / 2}, input::Button::kLeft);
  auto seen = Recorded();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].message, static_cast<UINT>(WM_CLOSE));
  EXPECT_FALSE(IsWindow(window_));
}

// A desktop's close reaches a window with a close box as the box would, and a main window of
// the program (no owner) without one as WM_CLOSE for its procedure to take; a window owned by
// another and without a close box is left alone.
TEST_F(ClickTest, DesktopCloseReachesCloseBoxesAndMainWindowsOnly) {
  HWND owned = thread_.Run([&] {
    return CreateWindowEx(0, u"clicks", u"owned", WS_VISIBLE | WS_CAPTION, 600, 200, 200, 100,
                          window_, nullptr, nullptr, nullptr);
  });
  HWND main = thread_.Run([] {
    return CreateWindowEx(0, u"clicks", u"main", WS_VISIBLE | WS_CAPTION, 600, 400, 200, 100,
                          nullptr, nullptr, nullptr, nullptr);
  });
  Recorded();
  input::CloseRequested(owned);
  input::CloseRequested(main);
  std::vector<Seen> seen = Recorded();
  EXPECT_TRUE(IsWindow(owned));
  EXPECT_FALSE(IsWindow(main));
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const Seen& s) {
    return s.message == static_cast<UINT>(WM_CLOSE);
  })) << "the main window did not hear WM_CLOSE";
  input::CloseRequested(window_);
  Recorded();
  EXPECT_FALSE(IsWindow(window_));
  EXPECT_FALSE(IsWindow(owned)) << "an owned window goes with its owner";
}

// Alt+F4 that no window manager took closes the foreground window as a desktop's close does;
// F4 alone and Ctrl+Alt+F4 are keys like any other.
TEST_F(ClickTest, AltF4ClosesTheForegroundWindow) {
  const auto press = [](std::initializer_list<int> keys) {
    for (int vk : keys) input::KeyChanged(vk, true);
    for (int vk : keys) input::KeyChanged(vk, false);
  };
  press({VK_F4});
  press({VK_CONTROL, VK_MENU, VK_F4});
  Recorded();
  EXPECT_TRUE(IsWindow(window_));
  press({VK_MENU, VK_F4});
  const std::vector<Seen> seen = Recorded();
  EXPECT_FALSE(IsWindow(window_));
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                          [](const Seen& s) { return s.message == static_cast<UINT>(WM_CLOSE); }));
}

}  // namespace
}  // namespace platform
