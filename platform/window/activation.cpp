// Activation, keyboard focus and mouse capture.
//
// Each thread has its own active window and focus window; one window of the program is the
// foreground window, the one a person works in: keys go to its thread (input_routing.cpp) and
// its caption alone is drawn active. A thread that activates one of its windows takes the
// foreground only if it holds it already (or nobody does); SetForegroundWindow, a shown window,
// a click and the display's focus move it. So a window of another thread activated or focused
// meanwhile never takes the keys from the window a person clicked.
//
// Notifications to windows of other threads are posted, never sent, so that changing focus
// cannot block on a thread that is busy.
#include <algorithm>
#include <memory>

#include "platform/system/system.h"
#include "platform/window/input.h"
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

// Whether the thread may take the foreground without being given it.
bool HoldsForeground(DWORD thread) {
  Window* f = Find(ForegroundWindowSlot());
  return !f || f->destroying || f->thread == thread;
}

void MakeForeground(HWND hwnd) {
  HWND& foreground = ForegroundWindowSlot();
  if (foreground != hwnd) {
    RepaintCaption(foreground);
    foreground = hwnd;
  }
  DisplayFocusAway() = false;
  RepaintCaption(hwnd);
}

// How activation reaches the display: the program's own activation raises the surface and asks
// for the keyboard focus; one the display reported already happened there.
enum class Display { kTell, kAlreadyDone };

// Makes the top-level window of `hwnd` its thread's active window and, when `foreground` (or
// when its thread holds the foreground), the foreground window. The thread's focus moves into
// the window unless it is there already. Returns the thread's previous active window.
HWND Activate(HWND hwnd, bool foreground, Display display) {
  HWND old = nullptr;
  bool focusOutside = false;
  std::shared_ptr<ThreadQueue> q;
  {
    std::lock_guard lock(WindowLock());
    Window* w = TopLevelOf(Find(hwnd));
    if (!w || !w->queue || w->destroying) return nullptr;
    hwnd = w->handle;
    q = w->queue;
    foreground = foreground || HoldsForeground(w->thread);
    if (foreground) {
      BringToFront(hwnd);
      MakeForeground(hwnd);
    }
    old = q->active;
    if (old != hwnd) {
      q->active = hwnd;
      RepaintCaption(old);
      RepaintCaption(hwnd);
    }
    focusOutside = !IsWithin(q->focus, hwnd);
  }
  if (foreground && display == Display::kTell) {
    CurrentBackend().RaiseSurface(hwnd);
    CurrentBackend().FocusSurface(hwnd);
  }
  if (old != hwnd) {
    Notify(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
    Notify(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
  }
  // A window that put the focus into itself while it was activated (a box on one of its
  // fields) keeps it there; otherwise the window itself takes it.
  if (focusOutside) {
    bool stillOutside;
    {
      std::lock_guard lock(WindowLock());
      stillOutside = !IsWithin(q->focus, hwnd);
    }
    if (stillOutside) SetFocus(hwnd);
  }
  return old;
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

// The click made the window the foreground one as it was routed (ClickedForeground); its thread
// now activates it, in front, and the display is asked to raise it and give it the keyboard.
// The click is honoured when its thread takes it, even where the program brought another
// window forward since it was routed.
void ActivateOnClick(HWND hwnd) {
  {
    std::lock_guard lock(WindowLock());
    Window* t = TopLevelOf(Find(hwnd));
    if (!t || IsTopmost(t) || t->popup) return;
    hwnd = t->handle;
  }
  Activate(hwnd, true, Display::kTell);
}

}  // namespace wm

using namespace wm;

// The focus is its window's thread's. It does not activate: a window that takes the focus back
// into itself on every WM_ACTIVATE, as the Input Box does, would otherwise win the activation
// back from any window that its thread activates. Keys reach a focus outside the thread's
// active window only once that window is active again (KeyTarget).
HWND SetFocus(HWND hwnd) {
  std::shared_ptr<ThreadQueue> q;
  HWND old;
  {
    std::lock_guard lock(WindowLock());
    Window* w = Find(hwnd);
    if (hwnd && (!w || w->destroying)) return nullptr;
    q = w ? w->queue : CurrentQueue();
    if (!q) return nullptr;
    old = q->focus;
    if (old == hwnd) return old;
    q->focus = hwnd;
  }
  Notify(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  Notify(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() {
  std::shared_ptr<ThreadQueue> q = CurrentQueue();
  std::lock_guard lock(WindowLock());
  return q->focus;
}

HWND SetActiveWindow(HWND hwnd) {
  return Activate(hwnd, false, Display::kTell);
}

HWND GetActiveWindow() {
  std::shared_ptr<ThreadQueue> q = CurrentQueue();
  std::lock_guard lock(WindowLock());
  return q->active;
}

BOOL SetForegroundWindow(HWND hwnd) {
  {
    std::lock_guard lock(WindowLock());
    if (!TopLevelOf(Find(hwnd))) return FALSE;
  }
  Activate(hwnd, true, Display::kTell);
  return TRUE;
}

HWND GetForegroundWindow() {
  std::lock_guard lock(WindowLock());
  return ForegroundWindowSlot();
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

namespace input {

// The display's focus is the person's: the window it went to is the foreground window, as if
// it had been clicked, without asking the display again. Focus that left for a window of
// another program leaves the foreground where it is (keys come back there) but draws no
// caption active.
void SurfaceFocused(HWND window, bool focused) {
  if (focused) {
    {
      std::lock_guard lock(WindowLock());
      Window* w = Find(window);
      if (!w || (w->style & WS_CHILD) || w->popup || !w->visible || w->destroying) return;
    }
    Activate(window, true, Display::kAlreadyDone);
    return;
  }
  std::lock_guard lock(WindowLock());
  if (ForegroundWindowSlot() != window) return;
  DisplayFocusAway() = true;
  RepaintCaption(window);
}

}  // namespace input

}  // namespace platform
