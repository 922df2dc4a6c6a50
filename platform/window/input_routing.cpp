// Raw input to messages: pointer, buttons, wheel and keys, routed to the owner thread of the
// window that should receive them.
//
// While a button is held the pointer stays with the window it was pressed on (as an X server's
// implicit grab does), so a caption drag or a menu never loses the release to a window that
// happened to be under the pointer before the owner thread caught up. An explicit capture
// (SetCapture) takes precedence and turns everything into client messages.
#include <cstdlib>

#include "platform/controls/controls.h"
#include "platform/system/system.h"
#include "platform/window/input.h"
#include "platform/window/window_state.h"

namespace platform {
namespace wm {
namespace {

constexpr int kPacketKey = 0xE7;  // key messages for typed text that has no key of its own
constexpr DWORD kDoubleClickMs = 500;

struct InputState {
  KeyStates keys{};
  POINT cursor{0, 0};
  HWND grab = nullptr;  // window the held buttons were pressed on
  int grabHit = HTNOWHERE;
  HWND capture = nullptr;
  HWND foreground = nullptr;
  bool displayFocusAway = false;
  // Double-click tracking.
  HWND lastClickWindow = nullptr;
  UINT lastClickMessage = 0;
  DWORD lastClickTime = 0;
  POINT lastClickPoint{0, 0};
};

InputState& S() {
  static InputState* state = new InputState;
  return *state;
}

WPARAM MouseKeyFlags() {
  const KeyStates& k = S().keys;
  WPARAM flags = 0;
  if (k[VK_LBUTTON] & 0x80) flags |= MK_LBUTTON;
  if (k[VK_RBUTTON] & 0x80) flags |= MK_RBUTTON;
  if (k[VK_MBUTTON] & 0x80) flags |= MK_MBUTTON;
  if (k[VK_SHIFT] & 0x80) flags |= MK_SHIFT;
  if (k[VK_CONTROL] & 0x80) flags |= MK_CONTROL;
  return flags;
}

bool AnyButtonDown() {
  const KeyStates& k = S().keys;
  return (k[VK_LBUTTON] | k[VK_RBUTTON] | k[VK_MBUTTON]) & 0x80;
}

bool IsEnabledChain(Window* w) {
  for (; w; w = ParentOf(w)) {
    if (!w->enabled) return false;
  }
  return true;
}

// Static text lets the pointer through to its parent unless it asks to be told (SS_NOTIFY).
bool IsTransparent(const Window* w) {
  return w->cls->name == u"STATIC" && !(w->style & SS_NOTIFY);
}

// The deepest visible child under `pt`, or the window itself.
Window* ChildAt(Window* w, POINT pt) {
  for (HWND c : w->children) {
    Window* child = Find(c);
    if (!child || !child->visible || child->destroying || IsTransparent(child)) continue;
    if (Contains(ScreenRect(child), pt)) return ChildAt(child, pt);
  }
  return w;
}

Window* WindowAt(POINT pt) {
  for (HWND h : ZOrder()) {
    Window* w = Find(h);
    if (!w || !w->visible || w->destroying) continue;
    if (Contains(ScreenRect(w), pt)) return ChildAt(w, pt);
  }
  return nullptr;
}

void Queue(Window* w, UINT message, WPARAM wParam, LPARAM lParam, std::u16string text = {}) {
  QueuedMessage m;
  m.msg.hwnd = w->handle;
  m.msg.message = message;
  m.msg.wParam = wParam;
  m.msg.lParam = lParam;
  m.msg.time = GetTickCount();
  m.msg.pt = S().cursor;
  m.input = true;
  m.keys = std::make_shared<const KeyStates>(S().keys);
  m.text = std::move(text);
  PostToQueue(*w->queue, std::move(m));
}

LPARAM ClientPoint(Window* w, POINT pt) {
  RECT c = ClientScreenRect(w);
  return MAKELPARAM(pt.x - c.left, pt.y - c.top);
}

LPARAM ScreenPoint(POINT pt) {
  return MAKELPARAM(pt.x, pt.y);
}

// Which window gets a pointer event, and whether it is a client or non-client event. A display
// names the surface it delivered the event to (`surface`); without one the window is the one
// the layer finds at the point.
Window* PointerTarget(Window* surface, POINT pt, int* hit) {
  InputState& s = S();
  if (Window* c = Find(s.capture)) {
    *hit = HTCLIENT;
    return c;
  }
  if (Window* g = Find(s.grab)) {
    *hit = s.grabHit;
    return g;
  }
  Window* w = surface ? ChildAt(surface, pt) : WindowAt(pt);
  *hit = w ? HitTest(w, pt) : HTNOWHERE;
  return w;
}

// A point in a surface's own coordinates where the layer has the surface, with the surface's
// window: it picks the window and the part of it. `screen` is where the display has the
// pointer: the cursor, and the screen coordinates messages carry, so that a drag's steps follow
// the pointer while the layer has not yet taken over a place the display gave the window. A
// surface the layer does not know (gone meanwhile) leaves the point on no window.
Window* SurfacePoint(HWND surface, int x, int y, POINT screen, POINT* at) {
  Window* w = Find(surface);
  if (!w || (w->style & WS_CHILD) || !w->visible || w->destroying) w = nullptr;
  *at = w ? POINT{w->rect.left + x, w->rect.top + y} : screen;
  return w;
}

UINT ButtonMessage(input::Button b, bool down, bool nonClient, bool dbl) {
  static constexpr UINT kClient[3][3] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
                                         {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
                                         {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK}};
  static constexpr UINT kNonClient[3][3] = {
      {WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK},
      {WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_NCRBUTTONDOWN},
      {WM_NCMBUTTONDOWN, WM_NCMBUTTONDOWN + 1, WM_NCMBUTTONDOWN}};
  int row = static_cast<int>(b);
  int col = down ? (dbl ? 2 : 0) : 1;
  return nonClient ? kNonClient[row][col] : kClient[row][col];
}

int ButtonKey(input::Button b) {
  switch (b) {
    case input::Button::kLeft:
      return VK_LBUTTON;
    case input::Button::kRight:
      return VK_RBUTTON;
    case input::Button::kMiddle:
      return VK_MBUTTON;
  }
  return VK_LBUTTON;
}

bool IsDoubleClick(Window* w, UINT message, POINT pt) {
  InputState& s = S();
  DWORD now = GetTickCount();
  int dx = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
  int dy = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  bool dbl = (w->cls->style & CS_DBLCLKS) && s.lastClickWindow == w->handle &&
             s.lastClickMessage == message && now - s.lastClickTime <= kDoubleClickMs &&
             std::abs(pt.x - s.lastClickPoint.x) <= dx && std::abs(pt.y - s.lastClickPoint.y) <= dy;
  if (dbl) {
    s.lastClickWindow = nullptr;
  } else {
    s.lastClickWindow = w->handle;
    s.lastClickMessage = message;
    s.lastClickTime = now;
    s.lastClickPoint = pt;
  }
  return dbl;
}

void SetKey(int vk, bool down) {
  BYTE& k = S().keys[static_cast<BYTE>(vk)];
  if (down) {
    if (!(k & 0x80)) k ^= 1;
    k |= 0x80;
  } else {
    k &= static_cast<BYTE>(~0x80);
  }
}

void RoutePointerMove(Window* surface, POINT pt, POINT screen) {
  S().cursor = screen;
  int hit = HTNOWHERE;
  Window* w = PointerTarget(surface, pt, &hit);
  if (!w) return;
  if (hit == HTCLIENT)
    Queue(w, WM_MOUSEMOVE, MouseKeyFlags(), ClientPoint(w, pt));
  else
    Queue(w, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), ScreenPoint(screen));
}

void RouteButton(Window* surface, input::Button button, bool down, POINT pt, POINT screen) {
  InputState& s = S();
  s.cursor = screen;
  int hit = HTNOWHERE;
  Window* w = PointerTarget(surface, pt, &hit);
  SetKey(ButtonKey(button), down);
  if (!w) {
    if (!AnyButtonDown()) s.grab = nullptr;
    return;
  }
  if (down && !s.grab && !s.capture) {
    s.grab = w->handle;
    s.grabHit = hit;
  }
  if (!AnyButtonDown()) s.grab = nullptr;
  if (!IsEnabledChain(w)) return;
  if (down) ClickedForeground(w);
  bool nonClient = hit != HTCLIENT;
  UINT probe = ButtonMessage(button, down, nonClient, false);
  bool dbl = down && !nonClient && IsDoubleClick(w, probe, pt);
  UINT message = ButtonMessage(button, down, nonClient, dbl);
  if (nonClient)
    Queue(w, message, static_cast<WPARAM>(hit), ScreenPoint(screen));
  else
    Queue(w, message, MouseKeyFlags(), ClientPoint(w, pt));
}

void RouteWheel(Window* surface, int delta, POINT pt, POINT screen) {
  S().cursor = screen;
  int hit = HTNOWHERE;
  Window* w = PointerTarget(surface, pt, &hit);
  if (!w || !IsEnabledChain(w)) return;
  WPARAM wParam = (static_cast<WPARAM>(static_cast<WORD>(delta)) << 16) | MouseKeyFlags();
  Queue(w, WM_MOUSEWHEEL, wParam, ScreenPoint(screen));
}

}  // namespace

void ForgetWindow(Window* w) {
  InputState& s = S();
  const HWND hwnd = w->handle;
  if (s.grab == hwnd) s.grab = nullptr;
  if (s.capture == hwnd) s.capture = nullptr;
  if (s.foreground == hwnd) s.foreground = nullptr;
  if (s.lastClickWindow == hwnd) s.lastClickWindow = nullptr;
  if (w->queue) {
    if (w->queue->focus == hwnd) w->queue->focus = nullptr;
    if (w->queue->active == hwnd) w->queue->active = nullptr;
  }
}

void ClickedForeground(Window* w) {
  Window* top = TopLevelOf(w);
  // Menus and windows kept above the rest are used without taking the keyboard.
  if (!top || top->popup || (top->exStyle & WS_EX_TOPMOST)) return;
  InputState& s = S();
  if (s.foreground != top->handle) {
    if (Window* old = Find(s.foreground)) {
      old->nonClientDirty = true;
      MarkPaintPending(old);
    }
    s.foreground = top->handle;
  }
  s.displayFocusAway = false;
  top->nonClientDirty = true;
  MarkPaintPending(top);
}

HWND KeyTarget(const ThreadQueue& q) {
  Window* w = Find(S().capture);
  if (!w || w->thread != q.thread) {
    w = Find(q.focus);
    if (w && q.active && TopLevelOf(w)->handle != q.active) w = nullptr;
  }
  if (!w) w = Find(q.active);
  return w && !w->destroying && IsEnabledChain(w) ? w->handle : nullptr;
}

bool DrawnActive(HWND hwnd) {
  return hwnd && S().foreground == hwnd && !S().displayFocusAway;
}

HWND& ForegroundWindowSlot() {
  THREAD_RULE(WindowLock().HeldByThisThread(), "the input state is reached under WindowLock()");
  return S().foreground;
}
bool& DisplayFocusAway() {
  THREAD_RULE(WindowLock().HeldByThisThread(), "the input state is reached under WindowLock()");
  return S().displayFocusAway;
}
HWND& CaptureWindow() {
  THREAD_RULE(WindowLock().HeldByThisThread(), "the input state is reached under WindowLock()");
  return S().capture;
}

}  // namespace wm

using namespace wm;

namespace input {

namespace {

// Alt+F4 reaches the program only where no window manager binds it (none runs, or its bindings
// leave the key to the program, or it had not taken hold of the key yet): the key then closes
// the foreground window as the window manager's close would have. Not while a menu or a drag
// holds the capture, which keys end otherwise.
bool IsCloseKey(int vk) {
  const KeyStates& keys = S().keys;
  return vk == VK_F4 && (keys[VK_MENU] & 0x80) && !(keys[VK_CONTROL] & 0x80) && !Find(S().capture);
}

void RequestClose(HWND window) {
  Window* w = Find(window);
  if (!w || !TakesDesktopClose(window) || !IsEnabledChain(w)) return;
  if (w->style & WS_SYSMENU)
    PostMessage(w->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
  else
    PostMessage(w->handle, WM_CLOSE, 0, 0);
}

}  // namespace

void PointerMoved(int x, int y) {
  std::lock_guard lock(WindowLock());
  RoutePointerMove(nullptr, {x, y}, {x, y});
}

void ButtonChanged(Button button, bool down, int x, int y) {
  std::lock_guard lock(WindowLock());
  RouteButton(nullptr, button, down, {x, y}, {x, y});
}

void WheelTurned(int delta, int x, int y) {
  std::lock_guard lock(WindowLock());
  RouteWheel(nullptr, delta, {x, y}, {x, y});
}

void PointerMovedOn(HWND surface, int x, int y, POINT screen) {
  std::lock_guard lock(WindowLock());
  POINT pt;
  if (Window* w = SurfacePoint(surface, x, y, screen, &pt)) RoutePointerMove(w, pt, screen);
}

void ButtonChangedOn(HWND surface, Button button, bool down, int x, int y, POINT screen) {
  std::lock_guard lock(WindowLock());
  POINT pt;
  Window* w = SurfacePoint(surface, x, y, screen, &pt);
  // A release still ends what the press began, on whatever window that was.
  if (w || !down) RouteButton(w, button, down, pt, screen);
}

void WheelTurnedOn(HWND surface, int delta, int x, int y, POINT screen) {
  std::lock_guard lock(WindowLock());
  POINT pt;
  if (Window* w = SurfacePoint(surface, x, y, screen, &pt)) RouteWheel(w, delta, pt, screen);
}

// Keys go to the thread of the foreground window, and there to the window that has that
// thread's focus when the thread takes them (KeyTarget): a click routed before them has made
// its window the foreground one, and what the click focuses is focused by the time they are
// taken. A window holding the capture (a menu, a drag) hears the keys too, so that Esc ends it.
void KeyChanged(int vk, bool down, const std::u16string& text) {
  std::lock_guard lock(WindowLock());
  if (vk == 0) vk = kPacketKey;
  SetKey(vk, down);
  if (down && IsCloseKey(vk)) {
    RequestClose(S().foreground);
    return;
  }
  Window* w = Find(S().capture);
  if (!w) w = Find(S().foreground);
  if (!w || !w->queue) return;
  QueuedMessage m;
  m.msg.message = down ? WM_KEYDOWN : WM_KEYUP;
  m.msg.wParam = static_cast<WPARAM>(vk);
  m.msg.lParam = down ? 1 : static_cast<LPARAM>(0xC0000001u);
  m.msg.time = GetTickCount();
  m.msg.pt = S().cursor;
  m.input = true;
  m.toFocus = true;
  m.keys = std::make_shared<const KeyStates>(S().keys);
  if (down) m.text = text;
  PostToQueue(*w->queue, std::move(m));
}

bool TakesDesktopClose(HWND window) {
  const Window* w = Find(window);
  if (!w || (w->style & WS_CHILD)) return false;
  return (w->style & WS_SYSMENU) || (!w->owner && !w->popup && !(w->style & WS_POPUP));
}

void CloseRequested(HWND window) {
  std::lock_guard lock(WindowLock());
  RequestClose(window);
}

}  // namespace input

BOOL GetCursorPos(POINT* pt) {
  std::lock_guard lock(WindowLock());
  *pt = S().cursor;
  return TRUE;
}

short GetAsyncKeyState(int vk) {
  std::lock_guard lock(WindowLock());
  return (S().keys[static_cast<BYTE>(vk)] & 0x80) ? static_cast<short>(0x8000) : 0;
}

HWND WindowFromPoint(POINT pt) {
  std::lock_guard lock(WindowLock());
  Window* w = WindowAt(pt);
  return w ? w->handle : nullptr;
}

}  // namespace platform
