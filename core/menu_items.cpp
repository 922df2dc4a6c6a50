// Building menus by position from ANSI texts.
#include "core/menu_items.h"

#include "core/ansi_text.h"
#include "platform/menu/menu.h"
#include "platform/window/window.h"

namespace {

void InsertByPosition(platform::HMENU menu, int position, const platform::MENUITEMINFO& item) {
  // TRUE makes the number a position; with FALSE it would be read as the id of an existing item.
  platform::InsertMenuItem(menu, static_cast<platform::UINT>(position), platform::TRUE, &item);
}

}  // namespace

void AddMenuItem(platform::HMENU menu, int position, int state, int id, const char* text) {
  platform::WCHAR wide[kTextUnits];
  AnsiToTextUnits(text, wide);
  platform::MENUITEMINFO item{};
  item.cbSize = sizeof(item);
  // The mask names the fields that are read; without MIIM_STATE, for instance, the greyed or
  // checked state would be ignored.
  item.fMask = platform::MIIM_TYPE | platform::MIIM_ID | platform::MIIM_STATE;
  item.fType = platform::MFT_STRING;
  item.fState = static_cast<platform::UINT>(state);
  item.wID = static_cast<platform::UINT>(id);
  // A local buffer is enough, because the menu keeps its own copy of the text.
  item.dwTypeData = wide;
  InsertByPosition(menu, position, item);
}

void AddMenuSeparator(platform::HMENU menu, int position) {
  platform::MENUITEMINFO item{};
  item.cbSize = sizeof(item);
  item.fMask = platform::MIIM_TYPE;
  item.fType = platform::MFT_SEPARATOR;
  InsertByPosition(menu, position, item);
}

// Once attached, the submenu belongs to `menu` and is destroyed along with it, so the caller must
// not destroy it separately.
void AddSubMenu(platform::HMENU menu, platform::HMENU submenu, int position, const char* text) {
  platform::WCHAR wide[kTextUnits];
  AnsiToTextUnits(text, wide);
  platform::MENUITEMINFO item{};
  item.cbSize = sizeof(item);
  item.fMask = platform::MIIM_TYPE | platform::MIIM_SUBMENU;
  item.fType = platform::MFT_STRING;
  item.hSubMenu = submenu;
  item.dwTypeData = wide;
  InsertByPosition(menu, position, item);
}

void ShowPopupMenuAtCursor(platform::HMENU menu, platform::HWND owner) {
  platform::POINT cursor;
  platform::GetCursorPos(&cursor);
  // Returns only when the menu has closed, which is why it can be destroyed on the next line. The
  // choice reaches `owner` as a WM_COMMAND message, not as a return value.
  platform::TrackPopupMenu(menu, platform::TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, owner, nullptr);
  platform::DestroyMenu(menu);
}
