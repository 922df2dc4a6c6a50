// The menu records behind HMENU, and the layout and drawing that menu bars and popup menus
// share. Guarded by MenuLock(): menus are built and tracked by their owner thread, but the
// inspection interface reads them from others.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/menu/menu.h"

namespace platform::menus {

struct Item {
  std::u16string text;  // with '&' and the tab part
  UINT id = 0;
  UINT state = 0;  // MFS_GRAYED, MFS_CHECKED
  bool separator = false;
  HMENU submenu = nullptr;
};

// Whether the item can be highlighted and chosen: separators and greyed items cannot.
inline bool Selectable(const Item& it) {
  return !it.separator && !(it.state & MFS_GRAYED);
}

struct Menu {
  bool bar = false;
  std::vector<Item> items;
};

std::recursive_mutex& MenuLock();
Menu* Get(HMENU menu);  // under MenuLock(); nullptr for a handle that is no menu

// Layout, in coordinates relative to the menu's own origin.
constexpr int kPopupItemHeight = 20;
constexpr int kPopupSeparatorHeight = 8;
std::vector<RECT> PopupItemRects(const Menu& menu, SIZE* size);
std::vector<RECT> BarItemRects(const Menu& menu, int barWidth, int barHeight);

// Drawing onto `dc`, offset so that the menu's origin is at (x, y).
void DrawPopup(HDC dc, const Menu& menu, int hot);
void DrawBar(HDC dc, const Menu& menu, const RECT& bar);

// The popup menus now on screen, outermost first: each with its menu and window.
struct OpenPopup {
  HMENU menu = nullptr;
  HWND window = nullptr;
  POINT origin;  // screen position of the menu's top left
  int hot = -1;
};
std::vector<OpenPopup> ShownPopups();

}  // namespace platform::menus
