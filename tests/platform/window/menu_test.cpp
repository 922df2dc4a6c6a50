// Popup menus and the menu bar, chosen with the pointer as a person would.
#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "platform/menu/menu.h"
#include "platform/window/input.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "tests/support/eventually.h"
#include "window_thread.h"

namespace platform {
namespace {

using testing::Settle;
using testing::WindowThread;

// Opens popup menus and a menu bar on a window thread, then picks from them with simulated pointer
// and key input. MenuTest::Open starts the blocking TrackPopupMenu call, waits until a popup is
// seen and returns a future for the chosen id, or 0 after a dismissal. A test must therefore close
// the menu before get(). Item rectangles from inspect tell the tests where to click. Add inserts
// by position, and a null text makes a separator.
void Add(HMENU menu, int pos, UINT id, const WCHAR* text, UINT state = 0, HMENU sub = nullptr) {
  MENUITEMINFO mi;
  mi.fMask = MIIM_TYPE | MIIM_ID | MIIM_STATE | (sub ? MIIM_SUBMENU : 0);
  mi.fType = text ? MFT_STRING : MFT_SEPARATOR;
  mi.fState = state;
  mi.wID = id;
  mi.hSubMenu = sub;
  mi.dwTypeData = const_cast<WCHAR*>(text);
  InsertMenuItem(menu, static_cast<UINT>(pos), TRUE, &mi);
}

// The separator and Process... have id 0, the same value a dismissed menu returns. Start is greyed
// to give the tests an item that must be passed over.
HMENU SampleMenu() {
  HMENU sub = CreatePopupMenu();
  Add(sub, 0, 31, u"Invert");
  Add(sub, 1, 32, u"Mirror");
  HMENU m = CreatePopupMenu();
  Add(m, 0, 10, u"Paste\tCtrl+V");
  Add(m, 1, 0, nullptr);
  Add(m, 2, 11, u"Start", MFS_GRAYED);
  Add(m, 3, 12, u"&Select\tCtrl+S", MFS_CHECKED);
  Add(m, 4, 0, u"Process...", 0, sub);
  return m;
}

void Click(const RECT& r) {
  int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
  input::PointerMoved(x, y);
  input::ButtonChanged(input::Button::kLeft, true, x, y);
  input::ButtonChanged(input::Button::kLeft, false, x, y);
  Settle();
}

class MenuTest : public ::testing::Test {
 protected:
  // Opens the sample menu on the window thread; the result arrives when it closes.
  std::future<UINT> Open(int x, int y) {
    // TrackPopupMenu does not return while the menu is open, so the call waits on its own thread
    // and the test thread is left to send input.
    auto result = std::async(std::launch::async, [this, x, y] {
      return thread_.Run([x, y] {
        HMENU m = SampleMenu();
        UINT id = static_cast<UINT>(
            TrackPopupMenu(m, TPM_RIGHTBUTTON | TPM_RETURNCMD, x, y, 0, nullptr, nullptr));
        DestroyMenu(m);
        return id;
      });
    });
    EXPECT_TRUE(Eventually([] { return !inspect::OpenPopupMenus().empty(); }))
        << "no popup menu opened";
    Settle();
    return result;
  }
  WindowThread thread_;
};

TEST_F(MenuTest, ItemsReportTheirStatesAndPlaces) {
  auto result = Open(300, 200);
  auto menus = inspect::OpenPopupMenus();
  ASSERT_EQ(menus.size(), 1u);
  const auto& items = menus[0];
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].text, u"Paste\tCtrl+V");
  EXPECT_TRUE(items[1].separator);
  EXPECT_TRUE(items[2].greyed);
  EXPECT_TRUE(items[3].checked);
  EXPECT_TRUE(items[4].hasSubmenu);
  EXPECT_EQ(items[0].rect.left, 302);
  EXPECT_EQ(items[0].rect.top, 202);
  EXPECT_LT(items[0].rect.bottom, items[2].rect.top);
  input::KeyChanged(VK_ESCAPE, true);
  input::KeyChanged(VK_ESCAPE, false);
  EXPECT_EQ(result.get(), 0u);
  EXPECT_TRUE(inspect::OpenPopupMenus().empty());
}

TEST_F(MenuTest, ClickChoosesAnItemButNotAGreyedOne) {
  auto result = Open(300, 200);
  auto items = inspect::OpenPopupMenus()[0];
  Click(items[2].rect);  // greyed: nothing happens
  EXPECT_EQ(inspect::OpenPopupMenus().size(), 1u);
  Click(items[3].rect);
  EXPECT_EQ(result.get(), 12u);
}

TEST_F(MenuTest, HoverOpensTheSubmenu) {
  auto result = Open(300, 200);
  RECT process = inspect::OpenPopupMenus()[0][4].rect;
  // Moving without a button press is enough: the submenu shows up as a second entry of
  // OpenPopupMenus, and its item 1 is Mirror, id 32.
  input::PointerMoved(process.left + 5, (process.top + process.bottom) / 2);
  Settle();
  auto menus = inspect::OpenPopupMenus();
  ASSERT_EQ(menus.size(), 2u);
  Click(menus[1][1].rect);
  EXPECT_EQ(result.get(), 32u);
}

TEST_F(MenuTest, ClickOutsideDismisses) {
  auto result = Open(300, 200);
  Click({10, 10, 12, 12});
  EXPECT_EQ(result.get(), 0u);
}

TEST_F(MenuTest, MenuNearTheScreenEdgeStaysOnScreen) {
  // Five pixels from the right and bottom edges of the 1920 x 1080 screen the menu cannot fit at
  // the point asked for, so it has to be shifted.
  auto result = Open(1915, 1075);
  auto items = inspect::OpenPopupMenus()[0];
  EXPECT_LE(items.back().rect.bottom, 1080);
  EXPECT_LE(items.back().rect.right, 1920);
  Click({10, 10, 12, 12});
  result.get();
}

void Tap(int vk) {
  input::KeyChanged(vk, true);
  input::KeyChanged(vk, false);
}

TEST_F(MenuTest, KeysMoveChooseAndOpenSubmenus) {
  struct Case {
    std::vector<int> keys;
    UINT expected;
  };
  // The first Down selects Paste and the second passes over items 1 and 2 to Select, id 12. Right
  // opens the submenu with Invert already selected, so one Down reaches Mirror, id 32. After Esc
  // closes the submenu the selection is still on Process..., and Down wraps round to Paste, id 10.
  const Case cases[] = {
      {{VK_DOWN, VK_DOWN, VK_RETURN}, 12},  // skips the separator and the greyed item
      {{VK_UP, VK_RETURN}, 0},              // up from nothing: the last item, a submenu
      {{VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN}, 32},
      {{VK_UP, VK_RETURN, VK_ESCAPE, VK_DOWN, VK_RETURN}, 10},  // Esc closes the submenu only
      {{VK_DOWN, VK_ESCAPE}, 0},
  };
  for (const Case& c : cases) {
    auto result = Open(300, 200);
    for (int vk : c.keys) {
      Tap(vk);
      Settle();
    }
    // Whatever is still open is dismissed, one level per Esc.
    EXPECT_TRUE(Eventually([] {
      // The check itself does the closing: each poll sends at most one Esc and settles, and none
      // if the keys already closed the menu.
      if (inspect::OpenPopupMenus().empty()) return true;
      Tap(VK_ESCAPE);
      Settle();
      return false;
    })) << "Esc did not close the menus left open";
    EXPECT_EQ(result.get(), c.expected) << "keys " << c.keys.size();
  }
}

UINT gCommand = 0;

LRESULT BarProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_COMMAND) gCommand = LOWORD(w);
  return DefWindowProc(h, m, w, l);
}

TEST(MenuBar, ClickOnAnItemSendsItsCommand) {
  WindowThread thread;
  HWND w = thread.Run([] {
    HMENU bar = CreateMenu();
    Add(bar, 0, 1001, u"Start(&S)");
    Add(bar, 1, 1003, u"Stop(&C)");
    Add(bar, 2, 1002, u"Exit(&X)", MFS_GRAYED);
    return CreateWindowEx(0, testing::TestClass(u"menubar", BarProc), u"bar",
                          WS_VISIBLE | WS_CAPTION, 400, 400, 300, 100, nullptr, bar, nullptr,
                          nullptr);
  });
  Settle();
  auto items = inspect::MenuBarItems(w);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_LT(items[0].rect.right, items[1].rect.right);
  for (auto [index, expected] : {std::pair{1, 1003u}, std::pair{0, 1001u}, std::pair{2, 0u}}) {
    // Without this reset the greyed item would be judged by the 1001 left from the click before
    // it. Going through Run keeps gCommand on the window's thread.
    thread.Run([] { return gCommand = 0; });
    Click(items[static_cast<std::size_t>(index)].rect);
    EXPECT_EQ(thread.Run([] { return gCommand; }), expected) << "item " << index;
  }
  thread.Run([&] {
    // The bar's handle is fetched while the window still exists, since GetMenu needs a live
    // window.
    HMENU bar = GetMenu(w);
    DestroyWindow(w);
    return DestroyMenu(bar);
  });
}

}  // namespace
}  // namespace platform
