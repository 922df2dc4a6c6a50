// The LISTBOX control: the keys move the selection and keep it in view, and the scroll bar that
// stands beside the rows once they outgrow the list scrolls them by a row, by a page, or as
// its thumb is dragged, without touching the selection.
#include <gtest/gtest.h>

#include <string>

#include "control_window.h"
#include "platform/controls/controls.h"
#include "platform/gdi/system_colours.h"
#include "platform/window/input.h"

namespace platform {
namespace {

using testing::Command;
using testing::ControlWindow;

// A 120 x 80 list: five 16-pixel rows in view; its scroll bar's arrows are 16 x 16.
constexpr int kWidth = 120, kHeight = 80;
constexpr int kListId = 300;

class ListTest : public ControlWindow {
 protected:
  void Make(int rows) {
    list_ = CreateWindowEx(0, u"LISTBOX", u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 4, kWidth,
                           kHeight, window_, reinterpret_cast<HMENU>(kListId), nullptr, nullptr);
    for (int i = 0; i < rows; ++i) {
      const std::u16string row = u"row " + std::u16string(1, static_cast<char16_t>(u'a' + i));
      SendMessage(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
    }
    Pump();
  }
  POINT At(int x, int y) const {
    const POINT origin = ClientOrigin(list_);
    return {origin.x + x, origin.y + y};
  }
  void ClickAt(int x, int y, int times = 1) {
    const POINT p = At(x, y);
    input::PointerMoved(p.x, p.y);
    for (int i = 0; i < times; ++i) {
      input::ButtonChanged(input::Button::kLeft, true, p.x, p.y);
      input::ButtonChanged(input::Button::kLeft, false, p.x, p.y);
    }
    Pump();
  }
  void Tap(int vk) {
    input::KeyChanged(vk, true);
    input::KeyChanged(vk, false);
    Pump();
  }
  LRESULT Top() const { return SendMessage(list_, LB_GETTOPINDEX, 0, 0); }
  LRESULT Selected() const { return SendMessage(list_, LB_GETCURSEL, 0, 0); }
  int DoubleClicks() const {
    int count = 0;
    for (const Command& c : Commands()) count += c.id == kListId && c.code == LBN_DBLCLK;
    return count;
  }

  HWND list_ = nullptr;
};

TEST_F(ListTest, KeysMoveTheSelectionAndKeepItInView) {
  struct Step {
    int vk;
    LRESULT selected, top;
  };
  Make(20);
  ClickAt(20, 8);
  ASSERT_EQ(Selected(), 0);
  for (const Step& step : {Step{VK_END, 19, 15}, Step{VK_HOME, 0, 0}, Step{VK_NEXT, 5, 1},
                           Step{VK_NEXT, 10, 6}, Step{VK_PRIOR, 5, 5}, Step{VK_UP, 4, 4},
                           Step{VK_DOWN, 5, 4}, Step{VK_END, 19, 15}, Step{VK_DOWN, 19, 15}}) {
    SCOPED_TRACE(step.vk);
    Tap(step.vk);
    EXPECT_EQ(Selected(), step.selected);
    EXPECT_EQ(Top(), step.top);
  }
}

TEST_F(ListTest, TheScrollBarStandsBesideTheRowsOnlyWhenTheyOutgrowTheList) {
  const COLORREF face = SystemColour(COLOR_BTNFACE);
  Make(5);
  EXPECT_EQ(CountColour(list_, face), 0);
  SendMessage(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"one more"));
  Pump();
  EXPECT_GT(CountColour(list_, face), 0);
  SendMessage(list_, LB_RESETCONTENT, 0, 0);
  Pump();
  EXPECT_EQ(CountColour(list_, face), 0);
}

TEST_F(ListTest, TheArrowsScrollByARowAndTheTroughByAPage) {
  Make(20);
  const int bar = kWidth - 8;
  struct Press {
    int y, times;
    LRESULT top;
  };
  // The trough is 48 pixels high, its thumb 12; at top 5 of 15 it lies 12 pixels down.
  for (const Press& press :
       {Press{kHeight - 8, 1, 1}, Press{8, 1, 0}, Press{8, 1, 0}, Press{kHeight - 24, 1, 5},
        Press{18, 1, 0}, Press{kHeight - 8, 2, 2}, Press{kHeight - 24, 3, 15}}) {
    SCOPED_TRACE(press.y);
    ClickAt(bar, press.y, press.times);
    EXPECT_EQ(Top(), press.top);
  }
  EXPECT_EQ(Selected(), LB_ERR) << "the bar selects nothing";
  EXPECT_EQ(DoubleClicks(), 0) << "a quick pair on the bar chooses no row";
}

TEST_F(ListTest, DraggingTheThumbScrollsWithThePointer) {
  Make(20);
  const POINT thumb = At(kWidth - 8, 22);
  input::PointerMoved(thumb.x, thumb.y);
  input::ButtonChanged(input::Button::kLeft, true, thumb.x, thumb.y);
  struct Move {
    int dy;
    LRESULT top;
  };
  // 36 pixels of travel for 15 rows.
  for (const Move& move : {Move{12, 5}, Move{36, 15}, Move{200, 15}, Move{-200, 0}, Move{1, 0}}) {
    SCOPED_TRACE(move.dy);
    input::PointerMoved(thumb.x, thumb.y + move.dy);
    Pump();
    EXPECT_EQ(Top(), move.top);
  }
  input::ButtonChanged(input::Button::kLeft, false, thumb.x, thumb.y + 1);
  input::PointerMoved(thumb.x, thumb.y + 36);
  Pump();
  EXPECT_EQ(Top(), 0) << "released, the thumb stays";
  EXPECT_EQ(Selected(), LB_ERR);
}

}  // namespace
}  // namespace platform
