// The helpers at the window boundary: ANSI window texts, menus built by position, colours.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/ansi_text.h"
#include "core/colour_split.h"
#include "core/menu_items.h"
#include "platform/menu/menu.h"
#include "platform/window/window.h"
#include "tests/runtime/plain_window_fixture.h"

namespace {

// "日本" in CP932.
const char kNihon[] = "\x93\xfa\x96\x7b";

using WindowTextTest = PlainWindowTest;

// Four CP932 bytes become two UTF-16 units and then the same four bytes again.
TEST_F(WindowTextTest, AnsiTextBecomesUtf16AndBack) {
  SetWindowTextAnsi(window_, kNihon);
  platform::WCHAR wide[8] = {};
  platform::GetWindowText(window_, wide, 8);
  EXPECT_EQ(std::u16string(wide), u"日本");
  char ansi[16];
  GetWindowTextAnsi(window_, ansi, sizeof ansi);
  EXPECT_EQ(std::string(ansi), kNihon);
}

TEST_F(WindowTextTest, ReadingIntoASmallBufferKeepsWholeCharactersAndTerminates) {
  SetWindowTextAnsi(window_, kNihon);
  char ansi[8];
  // The filler makes a missing terminator visible: the string read back would run on into the x's.
  std::memset(ansi, 'x', sizeof ansi);
  GetWindowTextAnsi(window_, ansi, 4);  // room for one double-byte character and the zero
  EXPECT_EQ(std::string(ansi), "\x93\xfa");
  // An exact fit: two double-byte characters and the zero take 5 bytes. With a size of 1, below,
  // only the zero fits.
  GetWindowTextAnsi(window_, ansi, 5);
  EXPECT_EQ(std::string(ansi), kNihon);
  GetWindowTextAnsi(window_, ansi, 1);
  EXPECT_EQ(std::string(ansi), "");
}

TEST_F(WindowTextTest, TooLongTextIsCutToTheBuffer) {
  const std::string text(300, 'a');
  SetWindowTextAnsi(window_, text.c_str());
  // The 300 characters are cut to 255, which with a terminating zero make 256 units.
  EXPECT_EQ(platform::GetWindowTextLength(window_), 255);
}

// The returned item's dwTypeData points into the static buffer, so it outlives the call, but the
// next call overwrites it. Check an item's text before asking for another item.
platform::MENUITEMINFO ItemAt(platform::HMENU menu, int position) {
  static platform::WCHAR text[64];
  platform::MENUITEMINFO item{};
  item.fMask =
      platform::MIIM_TYPE | platform::MIIM_ID | platform::MIIM_STATE | platform::MIIM_SUBMENU;
  item.dwTypeData = text;
  item.cch = 64;
  platform::GetMenuItemInfo(menu, static_cast<platform::UINT>(position), platform::TRUE, &item);
  return item;
}

TEST(MenuHelperTest, ItemsGoInByPosition) {
  platform::HMENU menu = platform::CreatePopupMenu();
  platform::HMENU submenu = platform::CreatePopupMenu();
  // The arguments after the menu are position, state and id; state 3 reads back as grayed and 8 as
  // checked. Start goes in at 0, is pushed to 1 by the next item and to 2 by the separator, and
  // the submenu then lands at 3.
  AddMenuItem(menu, 0, 3, 1001, "Start");
  AddMenuItem(menu, 0, 8, 1003, kNihon);  // before Start
  AddMenuSeparator(menu, 1);
  AddSubMenu(menu, submenu, 3, "More");
  ASSERT_EQ(platform::GetMenuItemCount(menu), 4);

  const platform::MENUITEMINFO first = ItemAt(menu, 0);
  EXPECT_EQ(first.wID, 1003u);
  EXPECT_EQ(first.fState & platform::MFS_CHECKED, platform::MFS_CHECKED);
  EXPECT_EQ(std::u16string(first.dwTypeData), u"日本");
  EXPECT_EQ(ItemAt(menu, 1).fType & platform::MFT_SEPARATOR, platform::MFT_SEPARATOR);
  const platform::MENUITEMINFO start = ItemAt(menu, 2);
  EXPECT_EQ(start.wID, 1001u);
  // MFS_GRAYED has more than one bit, so the masked state is compared with the whole value, not
  // just with zero.
  EXPECT_EQ(start.fState & platform::MFS_GRAYED, platform::MFS_GRAYED);
  EXPECT_EQ(ItemAt(menu, 3).hSubMenu, submenu);
  // Destroying a menu destroys its submenus too, so the submenu gets no call of its own.
  platform::DestroyMenu(menu);
}

TEST(SplitRgbTest, TakesRedGreenBlueFromTheirBytes) {
  int r = 0, g = 0, b = 0;
  SplitRgb(0x123456, &r, &g, &b);
  EXPECT_EQ(r, 0x12);
  EXPECT_EQ(g, 0x34);
  EXPECT_EQ(b, 0x56);
  // Shifting down by 16 without masking would give 0x7F00 for red instead of 0.
  SplitRgb(0x7F00FF01, &r, &g, &b);  // the top byte is not part of the colour
  EXPECT_EQ(r, 0x00);
  EXPECT_EQ(g, 0xFF);
  EXPECT_EQ(b, 0x01);
}

}  // namespace
