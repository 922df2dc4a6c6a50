// DefWindowProc: what a window does with the messages its procedure passes on.
//
// Caption drags and frame sizing run here as modal loops on the window's own thread: every
// pointer step sends WM_MOVING (or WM_SIZING) with the proposed outer rectangle, which the
// procedure may change, and then moves the window there (WM_MOVE, WM_SIZE follow).
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/gdi/system_colours.h"
#include "platform/menu/menu_model.h"
#include "platform/window/nonclient.h"
#include "platform/window/platform_host.h"
#include "platform/window/window_state.h"

namespace platform {
namespace wm {
namespace {

RECT OuterRect(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r;
}

// Both forms occur: once the drag holds the capture, the pointer arrives as client moves, but
// moves queued before that may still be non-client.
bool IsPointerStep(const MSG& m, HWND hwnd) {
  return m.hwnd == hwnd && (m.message == WM_MOUSEMOVE || m.message == WM_NCMOUSEMOVE);
}

bool IsRelease(const MSG& m) {
  return m.message == WM_LBUTTONUP || m.message == WM_NCLBUTTONUP;
}

// Runs one drag: `step` gets each pointer position (screen); returns false when cancelled.
template <typename Step>
bool DragLoop(HWND hwnd, Step step) {
  // The capture also brings the keys to this window, which is how Escape reaches the loop below.
  SetCapture(hwnd);
  SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  bool completed = true;
  MSG m;
  for (;;) {
    // No window filter, so paints and posted messages for the thread's other windows are still
    // dispatched during the drag. WM_QUIT ends the loop and is posted again for the outer message
    // loop; the drag then counts as completed and the window stays where it is.
    if (!GetMessage(&m, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    if (IsPointerStep(m, hwnd)) {
      // The message's screen position is used because client coordinates would shift as the window
      // moves under the pointer.
      step(m.pt);
    } else if (IsRelease(m)) {
      step(m.pt);
      break;
    } else if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) {
      completed = false;
      break;
    } else if (m.message == WM_RBUTTONDOWN || m.message == WM_NCRBUTTONDOWN) {
      // A second button during a drag is swallowed, as on the desktop.
    } else {
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
    // A step or a dispatched message may have destroyed the window. The result is then false, as
    // for Escape, so callers test IsWindow before they restore anything.
    if (!IsWindow(hwnd)) return false;
  }
  // A dispatched message may have given the capture to another window, which then keeps it.
  if (GetCapture() == hwnd) ReleaseCapture();
  SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
  return completed;
}

void MoveLoop(HWND hwnd, POINT start) {
  const RECT original = OuterRect(hwnd);
  bool done = DragLoop(hwnd, [&](POINT pt) {
    // Each step starts from the original rectangle, so changes made in WM_MOVING do not add up.
    // With left 100, a press at x 130 and the pointer at 150, the proposed left is 120.
    RECT proposed = Offset(original, pt.x - start.x, pt.y - start.y);
    SendMessage(hwnd, WM_MOVING, 0, reinterpret_cast<LPARAM>(&proposed));
    RECT now = OuterRect(hwnd);
    // Only the position is compared and applied; a size changed in WM_MOVING has no effect.
    if (proposed.left != now.left || proposed.top != now.top)
      SetWindowPos(hwnd, nullptr, proposed.left, proposed.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  });
  if (!done && IsWindow(hwnd))
    SetWindowPos(hwnd, nullptr, original.left, original.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Maps a hit-test code to its WMSZ_ edge. Zero is no WMSZ_ value, so NonClientButtonDown takes it
// to mean that the hit is not on the frame.
int SizingEdge(int hit) {
  switch (hit) {
    case HTLEFT:
      return WMSZ_LEFT;
    case HTRIGHT:
      return WMSZ_RIGHT;
    case HTTOP:
      return WMSZ_TOP;
    case HTTOPLEFT:
      return WMSZ_TOPLEFT;
    case HTTOPRIGHT:
      return WMSZ_TOPRIGHT;
    case HTBOTTOM:
      return WMSZ_BOTTOM;
    case HTBOTTOMLEFT:
      return WMSZ_BOTTOMLEFT;
    case HTBOTTOMRIGHT:
      return WMSZ_BOTTOMRIGHT;
  }
  return 0;
}

// Moves only the dragged edges and stops them at the minimum size, so the opposite edge stays put.
// With left 100, right 300, a minimum width of 120 and the left edge dragged by 150, left becomes
// min(250, 180) = 180.
RECT Resized(const RECT& original, int edge, int dx, int dy) {
  RECT r = original;
  int minW = GetSystemMetrics(SM_CXMIN), minH = GetSystemMetrics(SM_CYMIN);
  bool left = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
  bool right = edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
  bool top = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
  bool bottom = edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
  if (left) r.left = std::min(original.left + dx, original.right - minW);
  if (right) r.right = std::max(original.right + dx, original.left + minW);
  if (top) r.top = std::min(original.top + dy, original.bottom - minH);
  if (bottom) r.bottom = std::max(original.bottom + dy, original.top + minH);
  return r;
}

void SizeLoop(HWND hwnd, int hit, POINT start) {
  const RECT original = OuterRect(hwnd);
  const int edge = SizingEdge(hit);
  auto apply = [&](const RECT& r) {
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  };
  bool done = DragLoop(hwnd, [&](POINT pt) {
    RECT proposed = Resized(original, edge, pt.x - start.x, pt.y - start.y);
    SendMessage(hwnd, WM_SIZING, static_cast<WPARAM>(edge), reinterpret_cast<LPARAM>(&proposed));
    if (!(proposed == OuterRect(hwnd))) apply(proposed);
  });
  // Escape restores the size as well as the position, since dragging a left or top edge changes
  // both.
  if (!done && IsWindow(hwnd)) apply(original);
}

// A click on the menu bar chooses the item under it; its command is posted like a shortcut's.
void MenuBarClick(HWND hwnd, POINT pt) {
  HMENU menu;
  RECT bar;
  {
    // Copies what is needed and drops the window lock before the menu lock is taken, so the two
    // are not nested here and the Window pointer is not used afterwards.
    std::lock_guard lock(WindowLock());
    Window* w = Find(hwnd);
    if (!w) return;
    menu = w->menu;
    bar = GeometryOf(w).menuBar;
  }
  UINT id = 0;
  {
    std::lock_guard<std::recursive_mutex> lock(menus::MenuLock());
    menus::Menu* m = menus::Get(menu);
    if (!m) return;
    std::vector<RECT> rects = menus::BarItemRects(*m, bar.right - bar.left, bar.bottom - bar.top);
    for (std::size_t i = 0; i < rects.size(); ++i) {
      // Item rectangles are relative to the bar, so they are shifted to its origin before the
      // test: an item at 40 in a bar at 200 is tested at 240.
      RECT r = Offset(rects[i], bar.left, bar.top);
      const menus::Item& it = m->items[i];
      if (Contains(r, pt) && menus::Selectable(it) && !it.submenu) id = it.id;
    }
  }
  // Zero means that no item was chosen, so an item with id 0 sends nothing. Both locks are
  // released by now.
  if (id) PostMessage(hwnd, WM_COMMAND, id, 0);
}

HBRUSH BackgroundBrush(HWND hwnd) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  HBRUSH b = w->cls->background;
  // Values 1 to 64 are read as a colour number plus one, so 6 gives system colour 5. Null and
  // larger values are returned unchanged as handles.
  auto value = reinterpret_cast<std::uintptr_t>(b);
  // (HBRUSH)(COLOR_x + 1) names a system colour.
  if (value > 0 && value <= 64) return SystemColourBrush(static_cast<int>(value - 1));
  return b;
}

LRESULT NonClientButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam) {
  // The macros sign-extend each half, so negative screen coordinates survive.
  POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (hit) {
    case HTCAPTION:
      MoveLoop(hwnd, pt);
      break;
    case HTCLOSE:
      SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
      break;
    case HTMENU:
      MenuBarClick(hwnd, pt);
      break;
    default: {
      bool sizable = GetWindowLongPtr(hwnd, GWL_STYLE) & WS_THICKFRAME;
      if (sizable && SizingEdge(static_cast<int>(hit))) SizeLoop(hwnd, static_cast<int>(hit), pt);
    }
  }
  return 0;
}

}  // namespace
}  // namespace wm

using namespace wm;

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCLBUTTONDOWN:
      return NonClientButtonDown(hwnd, wParam, lParam);
    case WM_SYSCOMMAND:
      // The low four bits of the command are masked off before the comparison, as Win32 reserves
      // them for the system.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case kDisplayPlacedMessage:
      // A window procedure must let this message through: until it is handled placedPending stays
      // set, and SurfacePlaced posts no further one.
      ApplyDisplayPlacement(hwnd);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      HBRUSH brush = BackgroundBrush(hwnd);
      // Zero reports that the background was not erased.
      if (!brush) return 0;
      RECT r;
      GetClientRect(hwnd, &r);
      FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
      return 1;
    }
    case WM_SETTEXT: {
      std::u16string title = lParam ? reinterpret_cast<const WCHAR*>(lParam) : u"";
      {
        std::lock_guard lock(WindowLock());
        Window* w = Find(hwnd);
        if (!w) return FALSE;
        w->title = title;
        // A child has no caption to redraw and no entry in the task list, so storing the title is
        // enough.
        if (w->style & WS_CHILD) return TRUE;
        w->nonClientDirty = true;
        MarkPaintPending(w);
      }
      // The desktop's task list shows the title too.
      CurrentBackend().SetSurfaceTitle(hwnd, title);
      return TRUE;
    }
    case WM_GETTEXT:
      return GetWindowText(hwnd, reinterpret_cast<WCHAR*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
      return GetWindowTextLength(hwnd);
    case WM_SETFONT: {
      std::lock_guard lock(WindowLock());
      if (Window* w = Find(hwnd)) w->font = reinterpret_cast<HFONT>(wParam);
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case WM_GETFONT: {
      std::lock_guard lock(WindowLock());
      Window* w = Find(hwnd);
      return w ? reinterpret_cast<LRESULT>(w->font) : 0;
    }
    default:
      return 0;
  }
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

}  // namespace platform
