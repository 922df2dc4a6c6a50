// Menus built by position from ANSI texts, and the right-click menu's pop-up.
#pragma once

#include "platform/types.h"

// Menu states, the menu item state bits as numbers: 0 enabled, 3 greyed, 8 checked.
constexpr int kMenuEnabled = 0;
constexpr int kMenuGreyed = 3;
constexpr int kMenuChecked = 8;
void AddMenuItem(platform::HMENU menu, int position, int state, int id, const char* text);
void AddMenuSeparator(platform::HMENU menu, int position);
void AddSubMenu(platform::HMENU menu, platform::HMENU submenu, int position, const char* text);
// A right-click menu: `menu` pops up at the cursor, its command goes to `owner`, and the menu
// is destroyed once the user has chosen or dismissed it.
void ShowPopupMenuAtCursor(platform::HMENU menu, platform::HWND owner);
