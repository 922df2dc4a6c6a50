// Window classes and windows: creation, destruction, placement, texts and the window tree.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/surface.h"
#include "platform/system/system.h"
#include "platform/window/class_presence.h"
#include "platform/window/platform_host.h"
#include "platform/window/window_state.h"

namespace platform {
namespace wm {
namespace {

// The value is odd while NextId hands out even numbers, so it can't equal the handle of a window
// created here.
constexpr std::uintptr_t kForeignWindow = ~std::uintptr_t{0};  // a window of another process

// Steps by two, so the first handle is 0x10002 and the next 0x10004. The counter has no lock of
// its own; CreateWindowEx calls this while it holds WindowLock.
std::uintptr_t NextId() {
  static std::uintptr_t next = 0x10000;
  return next += 2;
}

// Placement for CW_USEDEFAULT: a cascade down and to the right, restarting near the top left.
POINT DefaultPosition() {
  // The counter is shared by all windows and guarded by the caller's WindowLock. With an offset of
  // 30 the windows land at 0, 30 and so on up to 270, and the eleventh is back at 0.
  static int step = 0;
  int offset = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  POINT p{offset * (step % 10), offset * (step % 10)};
  ++step;
  return p;
}

int HeldToCoordinates(int v) {
  return std::clamp(v, kMinWindowCoordinate, kMaxWindowCoordinate);
}

// A window is never larger than the maximum tracking size, nor its surface beyond what a
// bitmap may hold, and it is held there before anything is allocated for it. The tracking
// size asks the backend for the screen, so this is worked out before WindowLock is taken.
SIZE HeldToTrackingSize(int width, int height) {
  SIZE size{std::clamp(width, 0, GetSystemMetrics(SM_CXMAXTRACK)),
            std::clamp(height, 0, GetSystemMetrics(SM_CYMAXTRACK))};
  // The product is taken in 64 bits because two ints can overflow. Only the height gives way: with
  // a limit of 1000 pixels, 50 by 40 becomes 50 by 20. A zero width gives a zero product, so the
  // division is not reached.
  if (std::int64_t{size.cx} * size.cy > gdi::kMaxBitmapPixels)
    size.cy = static_cast<int>(gdi::kMaxBitmapPixels / size.cx);
  return size;
}

// Call this without WindowLock held: the handlers run inside SendMessage and may call functions
// that take the lock.
void SendSizeAndMove(HWND hwnd, bool sized, bool moved) {
  RECT client;
  GetClientRect(hwnd, &client);
  if (sized) SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  if (moved) {
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    HWND parent = GetParent(hwnd);
    // WM_MOVE carries the parent's client coordinates for a child and screen coordinates for a
    // top-level window. The style test is needed because GetParent also returns the owner of a
    // top-level window.
    if (parent && (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD)) ScreenToClient(parent, &origin);
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
  }
}

// Keeps the device contexts of a window and its children mapped onto the surface after the
// window moved inside it or changed size.
void UpdateDCGeometry(Window* w) {
  if (w->ownDC) {
    POINT origin;
    RECT clip;
    ClientMapping(w, &origin, &clip);
    SetSurfaceDCGeometry(w->ownDC, origin, clip);
  }
  // Children draw on the surface of their top-level window, so their mapping shifts with the
  // parent even when their own rect is unchanged. The caller holds WindowLock.
  for (HWND c : w->children)
    if (Window* child = Find(c)) UpdateDCGeometry(child);
}

// Marks the window and its whole subtree for repainting and draws nothing itself. The caller holds
// WindowLock.
void InvalidateAll(Window* w) {
  w->update = ClientRect(w);
  w->erase = true;
  w->nonClientDirty = true;
  MarkPaintPending(w);
  for (HWND c : w->children)
    if (Window* child = Find(c)) InvalidateAll(child);
}

// Paints the frame and background at once when a window of this thread appears, as the
// desktop does, so that it never shows unpainted while its thread is busy.
void PaintNow(HWND hwnd) {
  if (GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId()) return;
  PaintNonClient(hwnd);
  HDC dc = GetDC(hwnd);
  SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  ReleaseDC(hwnd, dc);
  {
    std::lock_guard lock(WindowLock());
    // Looked up afresh, since the handlers just run may have destroyed the window. Clearing the
    // flag records that the background is done; the update area stays, so the contents are still
    // due.
    if (Window* w = Find(hwnd)) w->erase = false;
  }
}

void DestroyTree(HWND hwnd);

// Handles are gathered first and destroyed once the lock is released, because DestroyWindow takes
// WindowLock itself and removes entries from the map walked here. Windows of other threads are
// left out, as DestroyWindow would refuse them; Unlink later clears their owner.
void DestroyOwned(HWND owner) {
  std::vector<HWND> owned;
  {
    std::lock_guard lock(WindowLock());
    DWORD self = GetCurrentThreadId();
    for (auto& [id, w] : AllWindows())
      if (w->owner == owner && w->thread == self && !w->destroying) owned.push_back(w->handle);
  }
  for (HWND h : owned) DestroyWindow(h);
}

// The caller holds WindowLock and erases the record from AllWindows afterwards. Clearing the owner
// in other windows keeps GetParent and ActivateNext from following a dead handle.
void Unlink(Window* w) {
  if (Window* p = Find(w->parent)) {
    auto& c = p->children;
    c.erase(std::remove(c.begin(), c.end(), w->handle), c.end());
  }
  auto& z = ZOrder();
  z.erase(std::remove(z.begin(), z.end(), w->handle), z.end());
  for (auto& [id, other] : AllWindows())
    if (other->owner == w->handle) other->owner = nullptr;
  ForgetWindow(w);
}

// Frees a window's records and system objects; no messages.
void Release(const std::shared_ptr<Window>& w) {
  if (w->ownDC) DeleteDC(w->ownDC);
  // Only top-level windows have a surface, so a child gives up just its device context.
  // WithdrawClass balances the AnnounceClass that CreateWindowEx makes under the same condition.
  if (w->surface) {
    CurrentBackend().DestroySurface(w->handle);
    DeleteObject(w->surface);
    WithdrawClass(w->cls->name);
  }
}

// Tears down parent first on WM_DESTROY and children first on WM_NCDESTROY. For a parent P with a
// child C the order is P WM_DESTROY, C WM_DESTROY, C WM_NCDESTROY, P WM_NCDESTROY. Each record
// still exists while its own messages are handled.
void DestroyTree(HWND hwnd) {
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  std::vector<HWND> children;
  {
    std::lock_guard lock(WindowLock());
    // A copy is walked because each child removes itself from this list in Unlink.
    if (Window* w = Find(hwnd)) children = w->children;
  }
  for (HWND c : children) {
    {
      std::lock_guard lock(WindowLock());
      // DestroyWindow marks only the root of the tree. With the mark on the child too, a
      // DestroyWindow call on it from a handler returns FALSE instead of starting a second
      // teardown.
      if (Window* w = Find(c)) w->destroying = true;
    }
    DestroyTree(c);
  }
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  std::shared_ptr<Window> keep;
  {
    std::lock_guard lock(WindowLock());
    // This reference outlives the erase from the map, so Release can still read the record after
    // the lock is dropped.
    keep = FindShared(hwnd);
    if (!keep) return;
    Unlink(keep.get());
    AllWindows().erase(reinterpret_cast<std::uintptr_t>(hwnd));
  }
  Release(keep);
}

// Copies as much as fits with its terminator; returns the units copied.
int CopyText(const std::u16string& text, WCHAR* buffer, int maxCount) {
  // The callers have checked that maxCount is at least 1, which leaves room for the terminator.
  // "Print" with a maxCount of 4 gives "Pri" and returns 3.
  int n = std::min<int>(static_cast<int>(text.size()), maxCount - 1);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = 0;
  return n;
}

// Chooses the window that takes the foreground from one going away: its visible owner if it has
// one, otherwise the frontmost visible window that is not topmost. Returns null when no window
// qualifies.
HWND ActivateNext(HWND gone) {
  std::lock_guard lock(WindowLock());
  Window* g = Find(gone);
  if (g && g->owner) {
    Window* o = Find(g->owner);
    if (o && o->visible && !o->destroying) return o->handle;
  }
  for (HWND h : ZOrder()) {
    Window* w = Find(h);
    if (h != gone && w && w->visible && !w->destroying && !(w->exStyle & WS_EX_TOPMOST)) return h;
  }
  return nullptr;
}

}  // namespace

// Drops all windows of a thread without sending messages, unlike DestroyWindow. They are collected
// before any is erased, since erasing would disturb the walk over the map, and the shared
// references keep the records alive for the second pass, which calls the backend outside the lock.
void ReleaseThreadWindows(DWORD thread) {
  std::vector<std::shared_ptr<Window>> gone;
  {
    std::lock_guard lock(WindowLock());
    for (auto& [id, w] : AllWindows())
      if (w->thread == thread) gone.push_back(w);
    for (auto& w : gone) {
      w->destroying = true;
      Unlink(w.get());
      AllWindows().erase(reinterpret_cast<std::uintptr_t>(w->handle));
    }
  }
  for (auto& w : gone) {
    if (!(w->style & WS_CHILD)) CurrentBackend().ShowSurface(w->handle, false);
    Release(w);
  }
}

}  // namespace wm

using namespace wm;

// Zero means failure: a missing argument, name or procedure, or a name already registered. The
// atom is incremented before it is returned, so the first class gets 0xC001.
WORD RegisterClassEx(const WNDCLASSEX* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
  std::lock_guard lock(WindowLock());
  std::u16string name(wc->lpszClassName);
  if (FindClass(name)) return 0;
  auto cls = std::make_shared<WindowClass>();
  cls->name = name;
  cls->style = wc->style;
  cls->proc = wc->lpfnWndProc;
  cls->cursor = wc->hCursor;
  cls->background = wc->hbrBackground;
  Classes()[name] = cls;
  static WORD atom = 0xC000;
  return ++atom;
}

BOOL UnregisterClass(const WCHAR* className, HINSTANCE) {
  std::lock_guard lock(WindowLock());
  return Classes().erase(className) ? TRUE : FALSE;
}

// The predefined cursor name serves as the handle itself, so nothing is loaded.
HCURSOR LoadCursor(HINSTANCE, HCURSOR name) {
  return name;
}

HWND CreateWindowEx(DWORD exStyle, const WCHAR* className, const WCHAR* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, HMENU menu,
                    HINSTANCE instance, void* param) {
  // Must precede the FindClass below, so that the system's own classes can be found by name.
  EnsureSystemClasses();
  CurrentBackend();  // installs the headless one when the program installed none
  // A default width sets the height as well, whatever height was passed.
  if (width == CW_USEDEFAULT) {
    width = 640;
    height = 480;
  }
  const SIZE size = HeldToTrackingSize(width, height);
  width = size.cx;
  height = size.cy;
  auto w = std::make_shared<Window>();
  {
    std::lock_guard lock(WindowLock());
    w->cls = className ? FindClass(className) : nullptr;
    if (!w->cls) return nullptr;
    bool child = style & WS_CHILD;
    if (child && !Find(parent)) return nullptr;
    w->handle = reinterpret_cast<HWND>(NextId());
    w->proc = w->cls->proc;
    // Visibility lives in the visible field alone, and GetWindowLongPtr adds WS_VISIBLE back from
    // it. The window starts hidden and is shown at the end, after WM_CREATE.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->title = windowName ? windowName : u"";
    w->thread = GetCurrentThreadId();
    w->queue = CurrentQueue();
    if (child) {
      w->parent = parent;
      // For a child the menu argument carries the control id, which GetDlgItem searches for.
      w->controlId = static_cast<int>(reinterpret_cast<std::intptr_t>(menu));
    } else {
      // The owner is always a top-level window: given a child as parent, the top-level window
      // above it is taken.
      Window* o = TopLevelOf(Find(parent));
      w->owner = o ? o->handle : nullptr;
      w->menu = menu;
    }
    // Only x is tested; when it asks for the default, y is replaced too.
    if (!child && x == CW_USEDEFAULT) {
      POINT p = DefaultPosition();
      x = p.x;
      y = p.y;
    }
    x = HeldToCoordinates(x);
    y = HeldToCoordinates(y);
    w->rect = {x, y, x + width, y + height};
    if (child) {
      // New children go to the front of the list, so GW_CHILD returns the one created last.
      Find(parent)->children.insert(Find(parent)->children.begin(), w->handle);
    } else {
      // WS_CAPTION is made of two bits, hence the comparison with the whole mask: a popup with
      // only WS_BORDER still counts as one, while a popup with a full caption is treated as an
      // ordinary top-level window.
      w->popup = (style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION;
      ZOrder().insert(ZOrder().begin(), w->handle);
      BringToFront(w->handle);
      StartPresenting();
      w->surface = CreateSurfaceBitmap(w->rect.right - w->rect.left, w->rect.bottom - w->rect.top);
    }
    AllWindows()[reinterpret_cast<std::uintptr_t>(w->handle)] = w;
  }
  HWND hwnd = w->handle;
  if (w->surface) {
    CurrentBackend().CreateSurface(hwnd, w->popup ? SurfaceKind::kPopup : SurfaceKind::kTopLevel,
                                   w->rect);
    CurrentBackend().SetSurfaceTitle(hwnd, w->title);
    AnnounceClass(w->cls->name);
  }
  if (w->cls->style & (CS_OWNDC | CS_CLASSDC)) GetDC(hwnd);

  // The position and size are the settled ones, so a handler sees actual numbers in place of
  // CW_USEDEFAULT. The style is as the caller passed it, with WS_VISIBLE still in it.
  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.cx = width;
  cs.cy = height;
  cs.x = x;
  cs.y = y;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  {
    std::lock_guard lock(WindowLock());
    w->created = true;
  }
  // A result of -1 vetoes the window, which then goes through the full DestroyWindow sequence,
  // WM_DESTROY included.
  if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  // The handler may have destroyed the window itself without returning -1.
  if (!IsWindow(hwnd)) return nullptr;
  // Both messages are sent although nothing has changed, so that the procedure learns its first
  // size and position.
  SendSizeAndMove(hwnd, true, true);
  // WM_CREATE may already have shown it (SetWindowPos with SWP_SHOWWINDOW).
  if ((style & WS_VISIBLE) && !IsWindowVisible(hwnd)) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

// Only the creating thread may destroy a window. The destroying mark is set before any message
// goes out, so a nested call from a handler returns FALSE.
BOOL DestroyWindow(HWND hwnd) {
  bool topLevel;
  bool wasForeground;
  {
    std::lock_guard lock(WindowLock());
    Window* w = Find(hwnd);
    if (!w || w->destroying || w->thread != GetCurrentThreadId()) return FALSE;
    w->destroying = true;
    topLevel = !(w->style & WS_CHILD);
    wasForeground = ForegroundWindowSlot() == hwnd;
  }
  DestroyOwned(hwnd);
  // Chosen before the tree goes, because ActivateNext reads the owner from the record. The surface
  // is hidden next, so the teardown is not seen on screen.
  HWND next = (topLevel && wasForeground) ? ActivateNext(hwnd) : nullptr;
  if (topLevel) CurrentBackend().ShowSurface(hwnd, false);
  DestroyTree(hwnd);
  if (next) SetForegroundWindow(next);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  // FindWindow hands out this value for a window that has no record here, so it is accepted before
  // the lookup.
  if (reinterpret_cast<std::uintptr_t>(hwnd) == kForeignWindow) return TRUE;
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  return w && !w->destroying;
}

BOOL IsWindowVisible(HWND hwnd) {
  std::lock_guard lock(WindowLock());
  for (Window* w = Find(hwnd); w; w = ParentOf(w))
    if (!w->visible) return FALSE;
  // The loop also ends at once for an unknown handle, so this lookup tells that case from a chain
  // of visible ancestors.
  return Find(hwnd) ? TRUE : FALSE;
}

// SW_HIDE hides; every other command shows the window in the same way, at its present place and
// size.
BOOL ShowWindow(HWND hwnd, int cmd) {
  return SetWindowPos(
      hwnd, nullptr, 0, 0, 0, 0,
      SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (cmd == SW_HIDE ? SWP_HIDEWINDOW : SWP_SHOWWINDOW));
}

// Changes the record under the lock and notes what really changed, then calls the backend and
// sends messages with the lock released, since handlers may come back here. Showing a window
// already visible sets no flag and sends no second WM_SHOWWINDOW.
BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags) {
  bool moved = false, sized = false, shown = false, hidden = false, topLevel = false;
  bool activate = false;
  RECT outer;
  if (!(flags & SWP_NOSIZE)) {
    const SIZE size = HeldToTrackingSize(cx, cy);
    cx = size.cx;
    cy = size.cy;
  }
  {
    std::lock_guard lock(WindowLock());
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    topLevel = !(w->style & WS_CHILD);
    RECT r = w->rect;
    if (!(flags & SWP_NOMOVE)) {
      x = HeldToCoordinates(x);
      y = HeldToCoordinates(y);
      // A rect of {10, 10, 110, 60} moved to (20, 10) with size 100 by 50 becomes {20, 10, 120,
      // 60}, with moved true and sized false.
      moved = x != r.left || y != r.top;
      r = Offset(r, x - r.left, y - r.top);
    }
    if (!(flags & SWP_NOSIZE)) {
      sized = cx != r.right - r.left || cy != r.bottom - r.top;
      r.right = r.left + cx;
      r.bottom = r.top + cy;
    }
    if (moved || sized) {
      // A child shares its parent's surface, so the parent must repaint the area the child leaves.
      if (!topLevel && w->visible) {
        if (Window* p = Find(w->parent)) InvalidateAll(p);
      }
      w->rect = r;
      // A place the display reported before this move is past: the move goes to the display
      // after it, which answers it or overrules it with a new report.
      if (!(flags & kSwpFromDisplay)) w->placedPending = false;
    }
    if (sized && w->surface) ResizeSurfaceBitmap(w->surface, cx, cy);
    if ((flags & SWP_SHOWWINDOW) && !w->visible) {
      w->visible = true;
      shown = true;
      activate = topLevel && !w->popup && !(flags & SWP_NOACTIVATE);
    }
    if ((flags & SWP_HIDEWINDOW) && w->visible) {
      w->visible = false;
      hidden = true;
      if (!topLevel)
        if (Window* p = Find(w->parent)) InvalidateAll(p);
    }
    if (!(flags & SWP_NOZORDER) && topLevel) BringToFront(hwnd);
    if (moved || sized) UpdateDCGeometry(w);
    // A top-level window that only moved keeps its pixels, as its surface moves whole. A moved
    // child lands on other pixels of the shared surface and must be drawn again.
    if (sized || shown || (moved && !topLevel)) InvalidateAll(w);
    outer = w->rect;
  }
  if (topLevel) {
    // A move that came from the display is not sent back to it.
    if ((moved || sized) && !(flags & kSwpFromDisplay)) CurrentBackend().MoveSurface(hwnd, outer);
    if (!(flags & SWP_NOZORDER)) CurrentBackend().RaiseSurface(hwnd);
    if (shown) SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (hidden) SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
    // Painting comes before ShowSurface, so the surface already has its frame and background when
    // it appears.
    if (shown || sized) PaintNow(hwnd);
    if (shown || hidden) CurrentBackend().ShowSurface(hwnd, shown);
  }
  if (sized || moved) SendSizeAndMove(hwnd, sized, moved);
  // A window shown comes to the front with the keyboard, whichever thread shows it.
  if (activate) SetForegroundWindow(hwnd);
  // A hidden window can't keep the foreground, so it passes to the owner or the next visible
  // window.
  if (hidden && GetForegroundWindow() == hwnd)
    if (HWND next = ActivateNext(hwnd)) SetForegroundWindow(next);
  return TRUE;
}

// The repaint argument is ignored, because SetWindowPos decides by itself what to invalidate.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  *rect = ScreenRect(w);
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  *rect = ClientRect(w);
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  // The origin is the client area's corner, inside the frame, not the corner of the window rect.
  RECT c = ClientScreenRect(w);
  pt->x += c.left;
  pt->y += c.top;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  RECT c = ClientScreenRect(w);
  pt->x -= c.left;
  pt->y -= c.top;
  return TRUE;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle) {
  const RECT inset = NonClientInsets(style, exStyle, menu ? GetSystemMetrics(SM_CYMENU) : 0);
  // The sum is taken in 64 bits and clamped: a left edge of INT_MIN widened by 4 stays at INT_MIN
  // instead of wrapping round to a large positive value.
  const auto widened = [](int v, int by) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{v} + by, INT_MIN, INT_MAX));
  };
  rect->left = widened(rect->left, -inset.left);
  rect->right = widened(rect->right, inset.right);
  rect->top = widened(rect->top, -inset.top);
  rect->bottom = widened(rect->bottom, inset.bottom);
  return TRUE;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu) {
  return AdjustWindowRectEx(rect, style, menu, 0);
}

// The text travels as WM_SETTEXT, so the window's procedure can act on it or refuse it. Null text
// becomes an empty string.
BOOL SetWindowText(HWND hwnd, const WCHAR* text) {
  if (!IsWindow(hwnd)) return FALSE;
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : u"")) ? TRUE
                                                                                       : FALSE;
}

// Reads the stored title directly and sends no message, so no window procedure runs. An unknown
// window gives an empty string and 0.
int GetWindowText(HWND hwnd, WCHAR* buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  return CopyText(w ? w->title : std::u16string(), buffer, maxCount);
}

// The length leaves out the terminator, so a buffer for GetWindowText needs one unit more.
int GetWindowTextLength(HWND hwnd) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  return w ? static_cast<int>(w->title.size()) : 0;
}

int GetClassName(HWND hwnd, WCHAR* buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  return CopyText(w ? w->cls->name : std::u16string(), buffer, maxCount);
}

// For a top-level window this is the owner, so a result does not prove that the window is a child.
HWND GetParent(HWND hwnd) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  return (w->style & WS_CHILD) ? w->parent : w->owner;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (cmd == GW_OWNER) return w->owner;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (cmd == GW_HWNDNEXT) {
    // Top-level windows follow each other in the Z order, children in their parent's list. The
    // last in a list has no next and gives null.
    const std::vector<HWND>* siblings = &ZOrder();
    if (Window* p = ParentOf(w)) siblings = &p->children;
    auto it = std::find(siblings->begin(), siblings->end(), hwnd);
    if (it != siblings->end() && ++it != siblings->end()) return *it;
  }
  return nullptr;
}

// Looks at direct children only. If two share an id, the one nearer the front of the list is
// returned.
HWND GetDlgItem(HWND dialog, int id) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(dialog);
  if (!w) return nullptr;
  for (HWND c : w->children)
    if (Window* child = Find(c); child && child->controlId == id) return c;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  return w ? w->controlId : 0;
}

// Zero is returned for an unknown window or index, and may also be a stored value.
std::intptr_t GetWindowLongPtr(HWND hwnd, int index) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<std::intptr_t>(w->proc);
    case GWLP_ID:
      return w->controlId;
    case GWLP_USERDATA:
      return w->userData;
    case GWL_STYLE:
      return static_cast<std::intptr_t>(w->style | (w->visible ? WS_VISIBLE : 0));
    case GWL_EXSTYLE:
      return static_cast<std::intptr_t>(w->exStyle);
  }
  return 0;
}

std::intptr_t SetWindowLongPtr(HWND hwnd, int index, std::intptr_t value) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  if (!w) return 0;
  std::intptr_t old = 0;
  switch (index) {
    case GWLP_WNDPROC:
      old = reinterpret_cast<std::intptr_t>(w->proc);
      // Replaces the procedure of this window alone; the class and its other windows keep theirs.
      w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWLP_ID:
      old = w->controlId;
      w->controlId = static_cast<int>(value);
      break;
    case GWLP_USERDATA:
      old = w->userData;
      w->userData = value;
      break;
    case GWL_STYLE:
      old = static_cast<std::intptr_t>(w->style);
      // WS_VISIBLE is dropped here, so a window can't be shown or hidden through its style;
      // ShowWindow does that.
      w->style = static_cast<DWORD>(value) & ~WS_VISIBLE;
      break;
    case GWL_EXSTYLE:
      old = static_cast<std::intptr_t>(w->exStyle);
      w->exStyle = static_cast<DWORD>(value);
      break;
  }
  return old;
}

// Returns whether the window was disabled before the call. Enabling a disabled window returns TRUE
// and sends WM_ENABLE; enabling it again returns FALSE and sends nothing.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  bool wasDisabled;
  {
    std::lock_guard lock(WindowLock());
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    wasDisabled = !w->enabled;
    if (w->enabled == (enable != 0)) return wasDisabled;
    w->enabled = enable != 0;
    InvalidateAll(w);
  }
  SendMessage(hwnd, WM_ENABLE, enable, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  return w && w->enabled;
}

HMENU GetMenu(HWND hwnd) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  return w ? w->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  {
    std::lock_guard lock(WindowLock());
    Window* w = Find(hwnd);
    if (!w || (w->style & WS_CHILD)) return FALSE;
    w->menu = menu;
    // A menu row changes the room left for the client area, so the device contexts are mapped
    // again and WM_SIZE follows below.
    UpdateDCGeometry(w);
    InvalidateAll(w);
  }
  SendSizeAndMove(hwnd, true, false);
  return TRUE;
}

// Marks only the frame as dirty; the client area's update state is left alone and the drawing
// happens later.
BOOL DrawMenuBar(HWND hwnd) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  w->nonClientDirty = true;
  MarkPaintPending(w);
  return TRUE;
}

// A null class or title matches anything, and the frontmost match wins. Other processes are asked
// only in a search by class alone, since a title can't be checked there.
HWND FindWindow(const WCHAR* className, const WCHAR* windowName) {
  {
    std::lock_guard lock(WindowLock());
    for (HWND h : ZOrder()) {
      Window* w = Find(h);
      if (!w || w->destroying) continue;
      if (className && w->cls->name != className) continue;
      if (windowName && w->title != windowName) continue;
      return h;
    }
  }
  if (className && !windowName && ClassAliveElsewhere(className))
    return reinterpret_cast<HWND>(kForeignWindow);
  return nullptr;
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) {
  // The process id is reported as 0 for every window; only the thread is known here.
  if (processId) *processId = 0;
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  return w ? w->thread : 0;
}

}  // namespace platform
