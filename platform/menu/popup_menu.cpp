// TrackPopupMenu: popup menu windows and the modal loop that runs them.
//
// The menu holds the capture (and so the keys) while it is open. An item is chosen by
// releasing a button over it after the pointer has moved or a button was pressed in the menu,
// so the release of the click that opened the menu does not choose the item that appeared
// under the pointer; or with the keyboard.
#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/gdi/gdi.h"
#include "platform/menu/menu_model.h"
#include "platform/rect.h"
#include "platform/window/window.h"

namespace platform {
namespace menus {
namespace {

constexpr WCHAR kPopupClass[] = u"#32768";

std::vector<OpenPopup>& Shown() {
  static auto* shown = new std::vector<OpenPopup>;
  return *shown;
}

LRESULT PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_PAINT) return DefWindowProc(hwnd, msg, wParam, lParam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  {
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    for (const OpenPopup& p : Shown())
      if (p.window == hwnd)
        if (Menu* m = Get(p.menu)) DrawPopup(dc, *m, p.hot);
  }
  EndPaint(hwnd, &ps);
  return 0;
}

void RegisterPopupClass() {
  static bool done = [] {
    WNDCLASSEX wc;
    wc.lpfnWndProc = PopupProc;
    wc.lpszClassName = kPopupClass;
    wc.hCursor = IDC_ARROW;
    RegisterClassEx(&wc);
    return true;
  }();
  (void)done;
}

SIZE PopupSize(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  SIZE size{0, 0};
  if (Menu* m = Get(menu)) PopupItemRects(*m, &size);
  return size;
}

// Opens `menu` at (x, y), moved left or up where it would leave the screen.
void Open(HMENU menu, int x, int y) {
  SIZE size = PopupSize(menu);
  int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  x = std::max(0, std::min(x, sw - size.cx));
  y = std::max(0, std::min(y, sh - size.cy));
  HWND w = CreateWindowEx(WS_EX_TOPMOST, kPopupClass, u"", WS_POPUP, x, y, size.cx, size.cy,
                          nullptr, nullptr, nullptr, nullptr);
  {
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    Shown().push_back({menu, w, {x, y}, -1});
  }
  ShowWindow(w, SW_SHOW);
}

// Closes the popups from `level` (0: all) outwards.
void CloseFrom(std::size_t level) {
  for (;;) {
    HWND w = nullptr;
    {
      std::lock_guard<std::recursive_mutex> lock(MenuLock());
      if (Shown().size() <= level) return;
      w = Shown().back().window;
      Shown().pop_back();
    }
    DestroyWindow(w);
  }
}

struct Hit {
  int level = -1;
  int item = -1;
};

Hit HitAt(POINT pt) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  Hit hit;
  for (std::size_t level = 0; level < Shown().size(); ++level) {
    const OpenPopup& p = Shown()[level];
    Menu* m = Get(p.menu);
    if (!m) continue;
    SIZE size;
    std::vector<RECT> rects = PopupItemRects(*m, &size);
    if (!Contains(Offset(RECT{0, 0, size.cx, size.cy}, p.origin), pt)) continue;
    hit.level = static_cast<int>(level);
    for (std::size_t i = 0; i < rects.size(); ++i)
      if (Contains(Offset(rects[i], p.origin), pt)) hit.item = static_cast<int>(i);
  }
  return hit;
}

void SetHot(int level, int item) {
  HWND w = nullptr;
  {
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    OpenPopup& p = Shown()[static_cast<std::size_t>(level)];
    if (p.hot == item) return;
    p.hot = item;
    w = p.window;
  }
  InvalidateRect(w, nullptr, FALSE);
}

// The item under the pointer, with what it leads to.
struct Target {
  UINT id = 0;
  HMENU submenu = nullptr;
  bool choosable = false;
  POINT subOrigin;
};

Target Describe(const Hit& hit) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  Target t;
  const OpenPopup& p = Shown()[static_cast<std::size_t>(hit.level)];
  Menu* m = Get(p.menu);
  if (!m || hit.item < 0) return t;
  const Item& it = m->items[static_cast<std::size_t>(hit.item)];
  if (!Selectable(it)) return t;
  SIZE size;
  std::vector<RECT> rects = PopupItemRects(*m, &size);
  t.id = it.id;
  t.submenu = it.submenu;
  t.choosable = !it.submenu;
  t.subOrigin = {p.origin.x + size.cx - 4,
                 p.origin.y + rects[static_cast<std::size_t>(hit.item)].top};
  return t;
}

// Hovering: highlights the item and opens or closes submenus to match.
void Hover(const Hit& hit) {
  if (hit.level < 0) return;
  SetHot(hit.level, hit.item);
  Target t = Describe(hit);
  bool subOpen;
  {
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    subOpen = Shown().size() > static_cast<std::size_t>(hit.level) + 1 &&
              Shown()[static_cast<std::size_t>(hit.level) + 1].menu == t.submenu;
  }
  if (subOpen) return;
  CloseFrom(static_cast<std::size_t>(hit.level) + 1);
  if (t.submenu) Open(t.submenu, t.subOrigin.x, t.subOrigin.y);
}

std::size_t Innermost() {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  return Shown().size() - 1;
}

// The next item from `from` in direction `step` that can be highlighted (wrapping round), or
// -1 when the menu has none.
int NextSelectable(std::size_t level, int from, int step) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  Menu* m = Get(Shown()[level].menu);
  if (!m || m->items.empty()) return -1;
  const int n = static_cast<int>(m->items.size());
  int i = from;
  for (int tries = 0; tries < n; ++tries) {
    i = ((i + step) % n + n) % n;
    const Item& it = m->items[static_cast<std::size_t>(i)];
    if (Selectable(it)) return i;
  }
  return -1;
}

int HotItem(std::size_t level) {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  return Shown()[level].hot;
}

// Opens the submenu of the highlighted item of the innermost menu, its first item highlighted.
void OpenHotSubmenu() {
  const std::size_t level = Innermost();
  Target t = Describe({static_cast<int>(level), HotItem(level)});
  if (!t.submenu) return;
  Open(t.submenu, t.subOrigin.x, t.subOrigin.y);
  SetHot(static_cast<int>(level) + 1, NextSelectable(level + 1, -1, 1));
}

// Keyboard use of an open menu: Up and Down move the highlight, Right and Enter open a
// submenu, Left and Esc close the innermost submenu (Esc on the outermost dismisses), Enter
// chooses. Returns false when the menu is done; `chosen` is then the command or 0.
bool MenuKey(WPARAM vk, UINT* chosen) {
  const std::size_t level = Innermost();
  const int hot = HotItem(level);
  switch (vk) {
    case VK_DOWN:
    case VK_UP:
      SetHot(static_cast<int>(level),
             NextSelectable(level, hot < 0 && vk == VK_UP ? 0 : hot, vk == VK_DOWN ? 1 : -1));
      return true;
    case VK_RIGHT:
      OpenHotSubmenu();
      return true;
    case VK_LEFT:
      if (level > 0) CloseFrom(level);
      return true;
    case VK_ESCAPE:
      if (level == 0) return false;
      CloseFrom(level);
      return true;
    case VK_RETURN: {
      Target t = Describe({static_cast<int>(level), hot});
      if (t.choosable) {
        *chosen = t.id;
        return false;
      }
      OpenHotSubmenu();
      return true;
    }
    default:
      return true;
  }
}

bool IsButtonUp(UINT m, UINT flags) {
  return m == WM_LBUTTONUP || ((flags & TPM_RIGHTBUTTON) && m == WM_RBUTTONUP);
}

bool IsButtonDown(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN ||
         m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDBLCLK;
}

// Runs the loop; returns the chosen command or 0.
UINT Track(HWND root, UINT flags) {
  SetCapture(root);
  POINT start;
  GetCursorPos(&start);
  bool armed = false;
  UINT chosen = 0;
  MSG msg;
  for (;;) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (GetCapture() != root) break;
    UINT m = msg.message;
    if (m == WM_MOUSEMOVE) {
      if (msg.pt.x != start.x || msg.pt.y != start.y) armed = true;
      Hover(HitAt(msg.pt));
    } else if (IsButtonDown(m)) {
      Hit hit = HitAt(msg.pt);
      if (hit.level < 0) break;
      armed = true;
      Hover(hit);
    } else if (IsButtonUp(m, flags)) {
      Hit hit = HitAt(msg.pt);
      if (!armed || hit.level < 0) continue;
      Target t = Describe(hit);
      if (t.choosable) {
        chosen = t.id;
        break;
      }
    } else if (m == WM_KEYDOWN) {
      if (!MenuKey(msg.wParam, &chosen)) break;
    } else if (m != WM_KEYUP && m != WM_CHAR && m != WM_RBUTTONUP && m != WM_MBUTTONUP) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  if (GetCapture() == root) ReleaseCapture();
  return chosen;
}

}  // namespace

std::vector<OpenPopup> ShownPopups() {
  std::lock_guard<std::recursive_mutex> lock(MenuLock());
  return Shown();
}

}  // namespace menus

using namespace menus;

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  if (!IsMenu(menu)) return FALSE;
  RegisterPopupClass();
  {
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    if (!Shown().empty()) return FALSE;  // one menu at a time
  }
  Open(menu, x, y);
  HWND root;
  {
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    root = Shown().front().window;
  }
  UINT chosen = Track(root, flags);
  CloseFrom(0);
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  if (chosen && owner) PostMessage(owner, WM_COMMAND, chosen, 0);
  return chosen ? TRUE : FALSE;
}

}  // namespace platform
