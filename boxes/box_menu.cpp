/*
 * Builds a new popup menu on each call, adds its entry, then shows it.
 */
#include "boxes/box_menu.h"

#include "core/menu_items.h"
#include "platform/menu/menu.h"

void ShowOneEntryMenu(platform::HWND owner, int id, const char* text) {
  platform::HMENU menu = platform::CreatePopupMenu();
  AddMenuItem(menu, 0, kMenuEnabled, id, text);
  ShowPopupMenuAtCursor(menu, owner);
}
