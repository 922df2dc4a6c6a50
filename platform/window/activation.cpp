// Activation, keyboard focus and mouse capture.
//
// One active top-level window and one focus window for the whole program. Notifications to
// windows of other threads are posted, never sent, so that changing focus cannot block on a
// thread that is busy.
#include <algorithm>

#include "platform/system/system.h"
#include "platform/window/platform_host.h"
#include "platform/window/window_state.h"

namespace platform {
namespace wm {
namespace {

constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;

bool IsWithin(HWND child, HWND ancestor) {
  for (Window* w = Find(child); w; w = ParentOf(w)) {
    if (w->handle == ancestor) return true;
  }
  return false;
}

bool IsTopmost(Window* w) {
  return w && (w->exStyle & WS_EX_TOPMOST);
}

void RepaintCaption(HWND hwnd) {
  if (Window* w = Find(hwnd)) {
    w->nonClientDirty = true;
    MarkPaintPending(w);
  }
}

}  // namespace

void Notify(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!hwnd) return;
  DWORD owner = GetWindowThreadProcessId(hwnd, nullptr);
  if (owner == GetCurrentThreadId())
    SendMessage(hwnd, msg, wParam, lParam);
  else
    PostMessage(hwnd, msg, wParam, lParam);
}

void BringToFront(HWND hwnd) {
  std::vector<HWND>& z = ZOrder();
  auto it = std::find(z.begin(), z.end(), hwnd);
  if (it == z.end()) return;
  z.erase(it);
  auto pos = z.begin();
  if (!IsTopmost(Find(hwnd))) {
    while (pos != z.end() && IsTopmost(Find(*pos))) ++pos;
  }
  z.insert(pos, hwnd);
}

void ActivateOnClick(HWND hwnd) {
  HWND top = nullptr;
  bool focusTop = false;
  {
    std::lock_guard lock(WindowLock());
    Window* t = TopLevelOf(Find(hwnd));
    if (!t || IsTopmost(t)) return;
    top = t->handle;
    focusTop = !IsWithin(FocusWindow(), top);
  }
  if (GetActiveWindow() != top)
    SetActiveWindow(top);
  else if (focusTop)
    SetFocus(top);
}

}  // namespace wm

using namespace wm;

HWND SetFocus(HWND hwnd) {
  HWND old;
  {
    std::lock_guard lock(WindowLock());
    if (hwnd && !Find(hwnd)) return nullptr;
    old = FocusWindow();
    if (old == hwnd) return old;
    FocusWindow() = hwnd;
  }
  Notify(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  Notify(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() {
  std::lock_guard lock(WindowLock());
  return FocusWindow();
}

HWND SetActiveWindow(HWND hwnd) {
  HWND old;
  bool focus;
  {
    std::lock_guard lock(WindowLock());
    Window* w = TopLevelOf(Find(hwnd));
    if (!w) return nullptr;
    hwnd = w->handle;
    old = ActiveWindow();
    BringToFront(hwnd);
    focus = !IsWithin(FocusWindow(), hwnd);
    if (old != hwnd) {
      ActiveWindow() = hwnd;
      RepaintCaption(old);
      RepaintCaption(hwnd);
    }
  }
  CurrentBackend().RaiseSurface(hwnd);
  if (old != hwnd) {
    Notify(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
    Notify(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
  }
  // A window that put the focus into itself while it was activated (a box on one of its
  // fields) keeps it there; otherwise the window itself takes it.
  if (focus) {
    bool stillOutside;
    {
      std::lock_guard lock(WindowLock());
      stillOutside = !IsWithin(FocusWindow(), hwnd);
    }
    if (stillOutside) SetFocus(hwnd);
  }
  return old;
}

HWND GetActiveWindow() {
  std::lock_guard lock(WindowLock());
  return ActiveWindow();
}

BOOL SetForegroundWindow(HWND hwnd) {
  return SetActiveWindow(hwnd) || GetActiveWindow() == hwnd;
}

HWND GetForegroundWindow() {
  return GetActiveWindow();
}

HWND SetCapture(HWND hwnd) {
  HWND old;
  {
    std::lock_guard lock(WindowLock());
    old = CaptureWindow();
    CaptureWindow() = hwnd;
  }
  if (old && old != hwnd) Notify(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  HWND old;
  {
    std::lock_guard lock(WindowLock());
    old = CaptureWindow();
    CaptureWindow() = nullptr;
  }
  if (old) Notify(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  std::lock_guard lock(WindowLock());
  return CaptureWindow();
}

}  // namespace platform
