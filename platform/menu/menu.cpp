// HMENU records: creation, items, states.
#include <algorithm>
#include <unordered_set>

#include "platform/menu/menu_model.h"

namespace platform {
namespace menus {
namespace {

// The set of menus that exist, which decides whether a handle is valid. It is allocated once and
// never deleted, so it stays usable while the process exits. Access it with MenuLock() held.
std::unordered_set<Menu*>& Live() {
  static auto* live = new std::unordered_set<Menu*>;
  return *live;
}

// A handle is the Menu's own address, so Get() can turn it back without a lookup table.
HMENU Handle(Menu* m) {
  return reinterpret_cast<HMENU>(m);
}

// The item named by position, or by command id searching submenus too (as the desktop does).
Item* Locate(Menu* m, UINT item, bool byPosition) {
  if (!m) return nullptr;
  // An unsigned compare is enough here: a position of -1 arrives as 0xFFFFFFFF and fails it like
  // other positions past the end.
  if (byPosition) return item < m->items.size() ? &m->items[item] : nullptr;
  for (Item& it : m->items) {
    // An item that opens a submenu is not matched by its own id, but the search goes down into it.
    // The order is depth first, so a match inside an earlier submenu wins over a later item of
    // this menu. For an item without a submenu, Get() yields null and the recursion ends at once.
    if (!it.separator && !it.submenu && it.id == item) return &it;
    if (Item* found = Locate(Get(it.submenu), item, false)) return found;
  }
  return nullptr;
}

// Copies just the fields that fMask names, so SetMenuItemInfo can change one property and keep the
// rest.
void Apply(Item& it, const MENUITEMINFO* info) {
  if (info->fMask & (MIIM_TYPE | MIIM_FTYPE)) it.separator = (info->fType & MFT_SEPARATOR) != 0;
  // This reads the separator flag set by the line above, so the type has to be applied first. A
  // separator keeps the text it had, while a string item with null dwTypeData gets empty text.
  if ((info->fMask & (MIIM_TYPE | MIIM_STRING)) && !it.separator)
    it.text = info->dwTypeData ? std::u16string(info->dwTypeData) : std::u16string();
  if (info->fMask & MIIM_ID) it.id = info->wID;
  if (info->fMask & MIIM_STATE) it.state = info->fState;
  if (info->fMask & MIIM_SUBMENU) it.submenu = info->hSubMenu;
}

HMENU Create(bool bar) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  Menu* m = new Menu;
  m->bar = bar;
  Live().insert(m);
  return Handle(m);
}

}  // namespace

// Recursive because functions that hold it call others that take it again, as DestroyMenu does for
// submenus.
std::recursive_mutex& MenuLock() {
  static auto* lock = new std::recursive_mutex;
  return *lock;
}

Menu* Get(HMENU menu) {
  // The pointer is only compared with the live set, not dereferenced, so null or a destroyed
  // menu's handle gives nullptr.
  Menu* m = reinterpret_cast<Menu*>(menu);
  return Live().count(m) ? m : nullptr;
}

}  // namespace menus

using namespace menus;

HMENU CreateMenu() {
  return Create(true);
}

HMENU CreatePopupMenu() {
  return Create(false);
}

BOOL DestroyMenu(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  Menu* m = Get(menu);
  if (!m) return FALSE;
  // The menu leaves the live set before its submenus are destroyed, so a submenu that leads back
  // to it finds no live menu and the recursion stops.
  Live().erase(m);
  for (Item& it : m->items)
    if (it.submenu) DestroyMenu(it.submenu);
  delete m;
  return TRUE;
}

BOOL IsMenu(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  return Get(menu) ? TRUE : FALSE;
}

BOOL InsertMenuItem(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFO* info) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  Menu* m = Get(menu);
  if (!m || !info) return FALSE;
  // The end is the default position: a command id not found in this menu appends the item.
  // Submenus are not searched here, unlike in Locate.
  std::size_t pos = m->items.size();
  if (byPosition) {
    // Clamping turns large positions into an append: with three items, 0xFFFFFFFF becomes 3.
    pos = std::min<std::size_t>(item, m->items.size());
  } else {
    for (std::size_t i = 0; i < m->items.size(); ++i)
      if (m->items[i].id == item) pos = i;
  }
  Item it;
  Apply(it, info);
  m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(pos), it);
  return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, std::uintptr_t idOrSubmenu, const WCHAR* text) {
  MENUITEMINFO info;
  info.fMask = MIIM_TYPE | MIIM_STATE | ((flags & MF_POPUP) ? MIIM_SUBMENU : MIIM_ID);
  info.fType = (flags & MF_SEPARATOR) ? MFT_SEPARATOR : MFT_STRING;
  info.fState = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
  // Either flag sets both bits of MFS_GRAYED: MF_GRAYED alone is 1 and becomes 3. MF_CHECKED and
  // MFS_CHECKED are both 8, so that bit needs no translation.
  if (info.fState & (MF_GRAYED | MF_DISABLED)) info.fState |= MFS_GRAYED;
  if (flags & MF_POPUP)
    info.hSubMenu = reinterpret_cast<HMENU>(idOrSubmenu);
  else
    info.wID = static_cast<UINT>(idOrSubmenu);
  // The cast only satisfies the field's type; Apply reads the text and copies it into the item.
  info.dwTypeData = const_cast<WCHAR*>(text);
  return InsertMenuItem(menu, 0xFFFFFFFF, TRUE, &info);
}

BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFO* info) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  Item* it = Locate(Get(menu), item, byPosition);
  if (!it || !info) return FALSE;
  info->fType = it->separator ? MFT_SEPARATOR : MFT_STRING;
  info->fState = it->state;
  info->wID = it->id;
  info->hSubMenu = it->submenu;
  // The mask governs only the text; the fields above are filled regardless. Requiring cch > 0 also
  // keeps the unsigned cch - 1 from wrapping round.
  if ((info->fMask & (MIIM_TYPE | MIIM_STRING)) && info->dwTypeData && info->cch > 0) {
    std::size_t n = std::min<std::size_t>(it->text.size(), info->cch - 1);
    std::copy_n(it->text.data(), n, info->dwTypeData);
    info->dwTypeData[n] = 0;
  }
  // Reports the full length without the terminator, even when the copy was cut. For "Open" and a
  // cch of 3, the buffer gets "Op" and cch becomes 4, so a caller can ask for the length first.
  info->cch = static_cast<UINT>(it->text.size());
  return TRUE;
}

BOOL SetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFO* info) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  Item* it = Locate(Get(menu), item, byPosition);
  if (!it || !info) return FALSE;
  Apply(*it, info);
  return TRUE;
}

int GetMenuItemCount(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  Menu* m = Get(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  Item* it = Locate(Get(menu), static_cast<UINT>(position), true);
  // An item that opens a submenu has no command to report, so it gives the same value as a missing
  // position.
  return (it && !it->submenu) ? it->id : 0xFFFFFFFF;
}

HMENU GetSubMenu(HMENU menu, int position) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  Item* it = Locate(Get(menu), static_cast<UINT>(position), true);
  return it ? it->submenu : nullptr;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  Item* it = Locate(Get(menu), item, flags & MF_BYPOSITION);
  if (!it) return 0xFFFFFFFF;
  UINT old = it->state & MFS_GRAYED;
  // Both grey bits are cleared and then set together, leaving the check mark alone. Flags without
  // MF_GRAYED or MF_DISABLED enable the item.
  it->state = (it->state & ~MFS_GRAYED) | ((flags & (MF_GRAYED | MF_DISABLED)) ? MFS_GRAYED : 0);
  return old;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  Item* it = Locate(Get(menu), item, flags & MF_BYPOSITION);
  if (!it) return 0xFFFFFFFF;
  DWORD old = it->state & MFS_CHECKED;
  it->state = (it->state & ~MFS_CHECKED) | ((flags & MF_CHECKED) ? MFS_CHECKED : 0);
  return old;
}

}  // namespace platform
