// The Button Box as a user program polls it and a person presses it: the grid and its size,
// clicks and digit keys counted until read, the keys that close it or reach the Main Window,
// the button size from the client size, and retitling.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "boxes/button_box.h"
#include "core/pumps.h"
#include "guvkit.h"
#include "platform/window/input.h"
#include "platform/window/window.h"
#include "tests/textwindow/text_window_fixture.h"

using namespace platform;
using namespace textwindow_test;

namespace {

// Drives a real Button Box through simulated pointer and key input, then reads the outcome through
// the GUV_ calls or the global ButtonBox. Input is posted first and PumpWorkerMessages run
// afterwards, so that a press has been handled before its counter is read. ButtonBox is shared by
// the tests and its button size outlives a closed box, which is why TearDown closes the box and
// puts the size back.
class ButtonBoxTest : public TextWindowTest {
 protected:
  void TearDown() override {
    GUV_CloseButtonBox();
    // A test that resizes would otherwise change the layout that later tests compute from 98 x 26.
    ButtonBox.buttonWidth = 98;
    ButtonBox.buttonHeight = 26;
    TextWindowTest::TearDown();
  }
  static SIZE ClientSize() {
    RECT r;
    GetClientRect(ButtonBox.window, &r);
    return {r.right, r.bottom};
  }
  // The simulated pointer works in screen coordinates, while button places are in client
  // coordinates.
  static POINT ScreenPoint(int x, int y) {
    POINT p{x, y};
    ClientToScreen(ButtonBox.window, &p);
    return p;
  }
  // A click at a point of the box's client area.
  static void ClickAt(int x, int y) {
    const POINT p = ScreenPoint(x, y);
    input::PointerMoved(p.x, p.y);
    input::ButtonChanged(input::Button::kLeft, true, p.x, p.y);
    input::ButtonChanged(input::Button::kLeft, false, p.x, p.y);
    PumpWorkerMessages();
  }
  static void ClickButton(int index) {
    // Five pixels in from the corner lands inside a button of the default size.
    const POINT at = ButtonBoxPlace(index);
    ClickAt(at.x + 5, at.y + 5);
  }
  static void Key(int vk, bool ctrl = false) {
    // Ctrl goes down before the key and up after it, so the key press is seen with Ctrl held.
    if (ctrl) input::KeyChanged(VK_CONTROL, true);
    input::KeyChanged(vk, true);
    input::KeyChanged(vk, false);
    if (ctrl) input::KeyChanged(VK_CONTROL, false);
    PumpWorkerMessages();
  }
  static std::u16string TitleOf(int index) {
    WCHAR text[512];
    return std::u16string(
        text, static_cast<std::size_t>(GetWindowText(ButtonBox.button[index], text, 512)));
  }
};

TEST_F(ButtonBoxTest, GridsThatOpenAndThoseThatDoNot) {
  // The limit is on the product: 16 x 16 = 256 opens and 17 x 16 = 272 does not. The INT_MAX rows
  // have a product that does not fit in an int, so the check must not rely on a wrapped value.
  const struct {
    int nx, ny;
    bool opens;
  } cases[] = {{16, 16, true}, {17, 16, false}, {0, 5, false},       {5, -1, false},
               {1, 1, true},   {256, 1, true},  {INT_MAX, 2, false}, {2, INT_MAX, false}};
  for (const auto& c : cases) {
    GUV_OpenButtonBox(10, 10, c.nx, c.ny);
    EXPECT_EQ(ButtonBox.window != nullptr, c.opens) << c.nx << " x " << c.ny;
    if (c.opens) {
      EXPECT_EQ(ButtonBox.count, c.nx * c.ny);
    }
    GUV_CloseButtonBox();
  }
}

TEST_F(ButtonBoxTest, TheDefaultGridHasItsSizeAndTitles) {
  GUV_OpenButtonBox(0, 0, 2, 13);
  ASSERT_TRUE(ButtonBox.window);
  // A column takes 98 + 4 and a row 26 + 4, plus one more gap of 4: 2 * 102 + 4 = 208 and 13 * 30
  // + 4 = 394.
  EXPECT_EQ(ClientSize().cx, 208);
  EXPECT_EQ(ClientSize().cy, 394);
  EXPECT_EQ(TitleOf(0), u"0");
  EXPECT_EQ(TitleOf(25), u"25");
  // Control IDs are 3000 plus the button index.
  EXPECT_EQ(GetDlgCtrlID(ButtonBox.button[25]), 3025);
  RECT r;
  GetWindowRect(ButtonBox.button[3], &r);
  const POINT origin = ScreenPoint(0, 0);
  // Button 3 of a two-column grid is in column 1, row 1, because indices run along the rows.
  EXPECT_EQ(r.left - origin.x, 4 + 102);
  EXPECT_EQ(r.top - origin.y, 4 + 30);
  GUV_OpenButtonBox(0, 0, 4, 4);
  EXPECT_EQ(ButtonBox.count, 26) << "a second opening changes nothing";
}

TEST_F(ButtonBoxTest, PressesAreCountedUntilRead) {
  GUV_OpenButtonBox(100, 100, 2, 13);
  PumpWorkerMessages();
  ClickButton(5);
  ClickButton(5);
  EXPECT_EQ(GUV_GetButtonBoxPress(5), 2);
  // Reading a counter also clears it.
  EXPECT_EQ(GUV_GetButtonBoxPress(5), 0);
  // A click leaves the focus on the box, where the digit keys press buttons 0 to 9.
  ClickButton(12);
  Key('7');
  Key(VK_NUMPAD0 + 7);
  EXPECT_EQ(GUV_GetButtonBoxPress(12), 1);
  EXPECT_EQ(GUV_GetButtonBoxPress(7), 2);
  // 26 is the count, the first index past the end.
  for (int index : {-1, 26, INT_MAX}) EXPECT_EQ(GUV_GetButtonBoxPress(index), 0);
}

TEST_F(ButtonBoxTest, CtrlQClosesTheBoxAndQAloneDoesNot) {
  GUV_OpenButtonBox(100, 100, 2, 2);
  PumpWorkerMessages();
  // The click gives the box the keyboard focus that the keys below depend on.
  ClickButton(0);
  Key('Q');
  EXPECT_TRUE(ButtonBox.window);
  Key('Q', true);
  EXPECT_EQ(ButtonBox.window, nullptr);
  EXPECT_EQ(GUV_GetButtonBoxPress(0), 0) << "a closed box has nothing to read";
}

TEST_F(ButtonBoxTest, TheClientSizeGivesTheButtonSize) {
  GUV_OpenButtonBox(100, 100, 2, 3);
  GUV_ResizeButtonBox(412, 100);
  EXPECT_EQ(ClientSize().cx, 412);
  // Each column gives up 4 pixels and the margin another 4, so 400 / 2 = 200 wide; three rows
  // leave 84 / 3 = 28 high.
  EXPECT_EQ(ButtonBox.buttonWidth, (412 - 8 - 4) / 2);
  EXPECT_EQ(ButtonBox.buttonHeight, (100 - 12 - 4) / 3);
  RECT r;
  GetWindowRect(ButtonBox.button[5], &r);
  EXPECT_EQ(r.right - r.left, 200);
  GUV_ResizeButtonBox(5, 5);
  // 5 - 8 - 4 is negative, so 1 is divided instead, and 1 / 2 is 0 in integers.
  EXPECT_EQ(ButtonBox.buttonWidth, 0) << "1 / nx once nothing is left";
  GUV_CloseButtonBox();
  GUV_OpenButtonBox(100, 100, 1, 1);
  EXPECT_EQ(ClientSize().cx, ButtonBox.buttonWidth + 8) << "the size lives on";
}

TEST_F(ButtonBoxTest, RetitlingTheButtonUnderTheMouse) {
  GUV_OpenButtonBox(100, 100, 2, 2);
  GUV_SetButtonBoxTitle(1, "two\nlines");
  EXPECT_EQ(TitleOf(1), u"two\nlines");
  // Right of the last column is the last column's: row 1 gives button 3.
  const POINT last = ButtonBoxPlace(3);
  std::thread typist = TypeDuringInput([] { Type(u"cap\r"); });
  // The retitling reads its line before SendMessage returns, so the typing has to come from a
  // thread started beforehand.
  SendMessage(ButtonBox.window, WM_LBUTTONDBLCLK, 0, MAKELPARAM(ClientSize().cx - 1, last.y + 3));
  typist.join();
  EXPECT_EQ(TitleOf(3), u"cap");
  // Indices outside the grid have no button to show a title; the calls need only return.
  GUV_SetButtonBoxTitle(4, "none");
  GUV_SetButtonBoxTitle(-1, "none");
}

}  // namespace
