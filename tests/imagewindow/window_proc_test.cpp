// The Image Window procedure: keys (none while a point pick runs), the Ctrl wheel, moving and
// sizing, closing.
#include <gtest/gtest.h>

#include <vector>

#include "core/point_picking_flag.h"
#include "core/process_values.h"
#include "core/pumps.h"
#include "image_window_env.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/image_window.h"
#include "platform/gdi/gdi.h"
#include "platform/window/input.h"
#include "platform/window/window.h"
#include "tests/support/scoped_value.h"

using namespace platform;

namespace {

std::vector<std::pair<WPARAM, LPARAM>> gMainKeys;

LRESULT MainStandInProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  // Key presses are recorded and go no further; other messages get the default handling.
  if (m == WM_KEYDOWN) {
    gMainKeys.push_back({w, l});
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

class Proc : public ImageWindows {
 protected:
  void SetUp() override {
    ImageWindows::SetUp();
    // SetUp runs for each test, but a window class name can be registered only once in a process,
    // so the static initializer does it the first time and keeps the result.
    static const bool registered = [] {
      WNDCLASSEX wc{};
      wc.lpfnWndProc = MainStandInProc;
      wc.lpszClassName = u"main_stand_in";
      return RegisterClassEx(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
    MainWindowHandle = CreateWindowEx(0, u"main_stand_in", u"main", WS_CAPTION, 1500, 0, 200, 100,
                                      nullptr, nullptr, nullptr, nullptr);
    gMainKeys.clear();
    ASSERT_EQ(GUV_CreateImage(2, "work", 100, 100, 400, 300, 100), 0);
    window_ = ImageSlotHandleTable[2].window;
    // Keyboard input goes to the window in front, so the image window must be there before a test
    // presses keys.
    SetForegroundWindow(window_);
    PumpMessages();
  }
  void TearDown() override {
    ImageWindows::TearDown();
    DestroyWindow(MainWindowHandle);
    // Clears the global so that code running after this test doesn't send messages to a destroyed
    // window.
    MainWindowHandle = nullptr;
  }
  // Presses and releases `vk`, with Ctrl held around it when asked.
  void Key(int vk, bool ctrl = false) {
    // Ctrl goes down before the key and comes up after it, so both the press and the release of
    // the key happen with Ctrl held.
    if (ctrl) input::KeyChanged(VK_CONTROL, true);
    input::KeyChanged(vk, true);
    input::KeyChanged(vk, false);
    if (ctrl) input::KeyChanged(VK_CONTROL, false);
    PumpMessages();
  }
  int Zoom() const { return ImageSlotTable[2].zoom; }
  void Wheel(int delta, WPARAM keys) {
    // The wheel delta is a signed value in the high word and the key flags are in the low one.
    // Going through WORD keeps 16 bits: -360 becomes 0xFE98.
    const WPARAM wParam = (static_cast<WPARAM>(static_cast<WORD>(delta)) << 16) | keys;
    SendMessage(window_, WM_MOUSEWHEEL, wParam, MAKELPARAM(200, 200));
  }
  HWND window_ = nullptr;
};

TEST_F(Proc, ZoomStepArithmetic) {
  EXPECT_EQ(ZoomInStep(100), 111);
  EXPECT_EQ(ZoomOutStep(100), 90);
  EXPECT_EQ(ZoomInStep(111), 123);
  // The results fit a factor of 0.9 with rounding: 111 x 0.9 is 99.9 and gives 100, where
  // truncating would give 99. One step in and one out therefore return to 100.
  EXPECT_EQ(ZoomOutStep(111), 100);
  // A step from 1% rounds back to 1, so zooming in can't leave that value.
  EXPECT_EQ(ZoomInStep(1), 1);
}

TEST_F(Proc, CtrlKeypadZooms) {
  Key(VK_ADD, true);
  EXPECT_EQ(Zoom(), 111);
  EXPECT_EQ(WindowTitle(window_), "work(111%)");
  Key(VK_NUMPAD0, true);
  EXPECT_EQ(Zoom(), 100);
  Key(VK_SUBTRACT, true);
  EXPECT_EQ(Zoom(), 90);
  Key('0', true);
  EXPECT_EQ(Zoom(), 90) << "the main keyboard's 0 does nothing";
  Key(VK_ADD);
  EXPECT_EQ(Zoom(), 90) << "keypad + without Ctrl does nothing";
}

TEST_F(Proc, CtrlWheelZoomsOneStepPerMessage) {
  // Three notches in one message still make a single step; only the sign of the delta counts.
  Wheel(-360, MK_CONTROL);
  EXPECT_EQ(Zoom(), 111) << "toward the user zooms in";
  Wheel(120, MK_CONTROL);
  EXPECT_EQ(Zoom(), 100);
  Wheel(-120, 0);
  EXPECT_EQ(Zoom(), 100) << "without Ctrl the wheel does nothing";
}

TEST_F(Proc, TabTogglesTheStretchMode) {
  Key(VK_TAB);
  EXPECT_EQ(GUV_GetStretchMode(2), HALFTONE);
  EXPECT_EQ(WindowTitle(window_), "work(100%)*");
  Key(VK_TAB);
  EXPECT_EQ(GUV_GetStretchMode(2), COLORONCOLOR);
  EXPECT_EQ(WindowTitle(window_), "work(100%)");
}

TEST_F(Proc, RunControlKeysGoToTheMainWindow) {
  Key('S');
  Key('C');
  Key('X');
  Key(VK_ESCAPE);
  Key('Z');
  Key('S', true);
  Key('X', true);  // Cut, a command of this window
  using Keys = std::vector<std::pair<WPARAM, LPARAM>>;
  // Z is not passed on, and Ctrl+S arrives as a plain S. A real key press carries a repeat count
  // in lParam, so the zeros show that the window sends a message of its own.
  EXPECT_EQ(gMainKeys, (Keys{{'S', 0}, {'C', 0}, {'X', 0}, {VK_ESCAPE, 0}, {'S', 0}}));
}

TEST_F(Proc, KeysDoNothingWhileAPointPickRuns) {
  {
    const ScopedValue picking(PointPickingActive, 1);
    // Outside a pick these four would zoom, change the stretch mode, destroy the image and reach
    // the main window; the checks below cover them in that order.
    Key(VK_ADD, true);
    Key(VK_TAB);
    Key('Q', true);
    Key('S');
  }
  EXPECT_EQ(Zoom(), 100);
  EXPECT_EQ(GUV_GetStretchMode(2), COLORONCOLOR);
  EXPECT_TRUE(ImageSlotTable[2].inUse);
  EXPECT_TRUE(gMainKeys.empty());
}

TEST_F(Proc, CtrlQDestroysTheImage) {
  Key('Q', true);
  EXPECT_FALSE(ImageSlotTable[2].inUse);
  EXPECT_FALSE(IsWindow(window_));
}

TEST_F(Proc, CloseDestroysTheImage) {
  // SendMessage returns after the procedure has handled the message, so no pump is needed before
  // the checks.
  SendMessage(window_, WM_CLOSE, 0, 0);
  EXPECT_FALSE(ImageSlotTable[2].inUse);
  EXPECT_FALSE(IsWindow(window_));
}

// With Ctrl held, a move step snaps to the edges of the other images, which creation and
// moves have entered into the snap table.
TEST_F(Proc, MovingWithCtrlSnapsToOtherImages) {
  ASSERT_EQ(GUV_CreateImage(3, "left", 600, 100, 200, 150, 100), 0);
  RECT other;
  GetWindowRect(ImageSlotHandleTable[3].window, &other);
  RECT outer;
  GetWindowRect(window_, &outer);
  const int width = outer.right - outer.left;
  // The window's left edge is proposed 3 pixels right of the other image's right edge, at the
  // window's own size. WM_MOVING passes the rectangle by pointer and the procedure changes it in
  // place.
  RECT proposed = {other.right + 3, 150, other.right + 3 + width, 150 + outer.bottom - outer.top};
  RECT plain = proposed;
  SendMessage(window_, WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&plain));
  EXPECT_EQ(plain.left, other.right + 3) << "no snapping without Ctrl";
  input::KeyChanged(VK_CONTROL, true);
  // The key state follows the messages taken from the queue, so Ctrl must be pumped before
  // WM_MOVING is sent straight to the procedure.
  PumpMessages();
  SendMessage(window_, WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&proposed));
  input::KeyChanged(VK_CONTROL, false);
  PumpMessages();
  EXPECT_EQ(proposed.left, other.right);
  // Snapping shifts the whole rectangle: moving the left edge alone would make the window 3 pixels
  // wider.
  EXPECT_EQ(proposed.right - proposed.left, width);

  // After the other image moves away (WM_MOVE rebuilds the table) its old edge is gone.
  MoveWindow(ImageSlotHandleTable[3].window, 1200, 600, 200 + 8, 150 + 31, TRUE);
  PumpMessages();
  // The same proposal as before. It must now come back unchanged; an old entry left in the snap
  // table would pull it to other.right again.
  proposed = {other.right + 3, 150, other.right + 3 + width, 150 + outer.bottom - outer.top};
  input::KeyChanged(VK_CONTROL, true);
  PumpMessages();
  SendMessage(window_, WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&proposed));
  input::KeyChanged(VK_CONTROL, false);
  PumpMessages();
  EXPECT_EQ(proposed.left, other.right + 3);
}

TEST_F(Proc, SizingKeepsTheCurrentRectangle) {
  RECT outer;
  GetWindowRect(window_, &outer);
  RECT proposed = outer;
  proposed.right += 50;
  proposed.bottom += 20;
  // The procedure writes the current rectangle over the proposed one, so the 50 and 20 extra
  // pixels vanish. The window's size changes through the zoom.
  SendMessage(window_, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&proposed));
  EXPECT_EQ(proposed, outer);
}

TEST_F(Proc, DraggingTheFrameLeavesTheSizeUnchanged) {
  RECT outer;
  GetWindowRect(window_, &outer);
  // Two pixels inside the right edge, halfway down, is on the sizing frame. Unlike the test above,
  // this goes through pointer input and the system's own drag handling.
  const int x = outer.right - 2;
  const int y = (outer.top + outer.bottom) / 2;
  input::PointerMoved(x, y);
  input::ButtonChanged(input::Button::kLeft, true, x, y);
  // Ten steps of 4 across and 2 down end at the release point, 40 and 20 away from the press.
  for (int step = 1; step <= 10; ++step) input::PointerMoved(x + 4 * step, y + 2 * step);
  input::ButtonChanged(input::Button::kLeft, false, x + 40, y + 20);
  PumpMessages();
  RECT after;
  GetWindowRect(window_, &after);
  EXPECT_EQ(after, outer);
  RECT client;
  GetClientRect(window_, &client);
  EXPECT_EQ(client.right, 400);
}

}  // namespace
