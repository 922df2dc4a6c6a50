// The inspection interface: windows, their parts, menus, message boxes, pixels and queues.
#include "platform/window/inspect.h"

#include <algorithm>

#include "platform/dialog/file_dialog.h"
#include "platform/dialog/message_box.h"
#include "platform/gdi/surface.h"
#include "platform/menu/menu_model.h"
#include "platform/system/system.h"
#include "platform/window/nonclient.h"
#include "platform/window/platform_host.h"
#include "platform/window/window_state.h"

namespace platform::inspect {
namespace {

using wm::Window;

// Copies the window's state into a value that stays usable after the lock is dropped. `w` must not
// be null, and the callers here hold WindowLock() while the fields are read.
WindowInfo Info(Window* w) {
  WindowInfo info;
  info.hwnd = w->handle;
  info.className = w->cls->name;
  info.title = w->title;
  info.rect = wm::ScreenRect(w);
  info.client = wm::ClientScreenRect(w);
  info.visible = w->visible;
  info.thread = w->thread;
  info.owner = w->owner;
  info.id = w->controlId;
  info.enabled = w->enabled;
  info.acceptsFiles = w->acceptFiles;
  return info;
}

// `rects` runs parallel to `m.items` and must have at least as many entries, since it is indexed
// without a check. The rectangles are relative to the menu, and `at` is the menu's top-left corner
// on the screen.
std::vector<MenuItemInfo> Items(const menus::Menu& m, const std::vector<RECT>& rects, POINT at) {
  std::vector<MenuItemInfo> items;
  for (std::size_t i = 0; i < m.items.size(); ++i) {
    const menus::Item& it = m.items[i];
    MenuItemInfo info;
    info.text = it.text;
    info.rect = wm::Offset(rects[i], at.x, at.y);
    info.separator = it.separator;
    info.greyed = it.state & MFS_GRAYED;
    info.checked = it.state & MFS_CHECKED;
    info.hasSubmenu = it.submenu != nullptr;
    info.id = it.id;
    items.push_back(info);
  }
  return items;
}

// Copies without blending, so whatever is composed later covers what was there. Pixels off the
// screen are skipped: with `at.left` = -5, columns 0 to 4 of the window are dropped and column 5
// lands in screen column 0.
void Compose(Capture* screen, const Capture& window, const RECT& at) {
  for (int y = 0; y < window.height; ++y) {
    int sy = at.top + y;
    if (sy < 0 || sy >= screen->height) continue;
    for (int x = 0; x < window.width; ++x) {
      int sx = at.left + x;
      if (sx < 0 || sx >= screen->width) continue;
      screen->pixels[static_cast<std::size_t>(sy) * screen->width + sx] =
          window.pixels[static_cast<std::size_t>(y) * window.width + x];
    }
  }
}

// Whether a visible window on the surface of top-level `top` has an update region.
bool PaintPendingOn(Window* top) {
  // Children draw on their top-level window's surface, so an update region on a nested child
  // counts as well as one on `top` itself. WindowLock() must be held while the table is walked.
  for (auto& [id, w] : wm::AllWindows()) {
    if (!w->visible || w->destroying || !w->created || wm::IsEmpty(w->update)) continue;
    if (wm::TopLevelOf(w.get()) == top) return true;
  }
  return false;
}

// Applies the same tests as NextPaint in message_queue.cpp: a dirty non-client area counts only
// for windows without WS_CHILD. If the two drifted apart, a queue could look busy with nothing to
// paint, or at rest with paint outstanding.
bool AnyWindowToPaint() {
  for (auto& [id, w] : wm::AllWindows()) {
    if (!w->visible || w->destroying || !w->created) continue;
    if (!wm::IsEmpty(w->update) || (!(w->style & WS_CHILD) && w->nonClientDirty)) return true;
  }
  return false;
}

}  // namespace

// Hidden windows are listed too, so callers that want only what is on screen must check `visible`;
// windows being destroyed are left out.
std::vector<WindowInfo> TopLevelWindows() {
  std::lock_guard lock(wm::WindowLock());
  std::vector<WindowInfo> all;
  for (HWND h : wm::ZOrder())
    if (Window* w = wm::Find(h); w && !w->destroying) all.push_back(Info(w));
  return all;
}

// Lists direct children only, in the order the parent keeps them. An unknown parent gives an empty
// list, the same as a parent without children.
std::vector<WindowInfo> Children(HWND parent) {
  std::lock_guard lock(wm::WindowLock());
  std::vector<WindowInfo> all;
  if (Window* p = wm::Find(parent))
    for (HWND h : p->children)
      if (Window* w = wm::Find(h)) all.push_back(Info(w));
  return all;
}

// When the window does not exist, `info` is left as it was.
bool Describe(HWND hwnd, WindowInfo* info) {
  std::lock_guard lock(wm::WindowLock());
  Window* w = wm::Find(hwnd);
  if (!w) return false;
  *info = Info(w);
  return true;
}

NonClientParts NonClient(HWND hwnd) {
  std::lock_guard lock(wm::WindowLock());
  Window* w = wm::Find(hwnd);
  if (!w) return {};
  wm::NonClientGeometry g = wm::GeometryOf(w);
  return {g.caption, g.closeBox, g.menuBar};
}

// The window and menu tables have separate locks, taken here one after the other and never nested.
// The handle and bar rectangle are copied out under the first, and the menu is then looked up
// afresh, because it may be gone by the time the second is held.
std::vector<MenuItemInfo> MenuBarItems(HWND hwnd) {
  HMENU menu;
  RECT bar;
  {
    std::lock_guard lock(wm::WindowLock());
    Window* w = wm::Find(hwnd);
    if (!w) return {};
    menu = w->menu;
    bar = wm::GeometryOf(w).menuBar;
  }
  std::lock_guard<std::recursive_mutex> lock(menus::MenuLock());
  menus::Menu* m = menus::Get(menu);
  if (!m) return {};
  // Layout needs only the bar's size, so a bar from x = 100 to 500 is laid out 400 wide starting
  // at 0; Items then shifts the results by the bar's corner.
  return Items(*m, menus::BarItemRects(*m, bar.right - bar.left, bar.bottom - bar.top),
               {bar.left, bar.top});
}

std::vector<std::vector<MenuItemInfo>> OpenPopupMenus() {
  std::vector<std::vector<MenuItemInfo>> all;
  std::lock_guard<std::recursive_mutex> lock(menus::MenuLock());
  for (const menus::OpenPopup& p : menus::ShownPopups()) {
    menus::Menu* m = menus::Get(p.menu);
    if (!m) continue;
    all.push_back(Items(*m, menus::PopupItemRects(*m, nullptr), p.origin));
  }
  return all;
}

// Takes the first visible window of the dialog class in front-to-back order. The text is
// recognised by its control id and the buttons by their window class. `info` is untouched when
// nothing is found.
bool FrontMessageBox(MessageBoxInfo* info) {
  std::lock_guard lock(wm::WindowLock());
  for (HWND h : wm::ZOrder()) {
    Window* w = wm::Find(h);
    if (!w || !w->visible || w->destroying || w->cls->name != kDialogClass) continue;
    info->hwnd = h;
    info->caption = w->title;
    // The caller may pass the same struct again, so what an earlier call left in it must go before
    // the children are added.
    info->text.clear();
    info->buttons.clear();
    for (HWND c : w->children) {
      Window* child = wm::Find(c);
      if (!child) continue;
      if (child->controlId == kMessageBoxTextId) info->text = child->title;
      if (child->cls->name == u"BUTTON")
        info->buttons.push_back({child->controlId, wm::ScreenRect(child)});
    }
    return true;
  }
  return false;
}

bool FrontFileDialog(FileDialogInfo* info) {
  std::lock_guard lock(wm::WindowLock());
  for (HWND h : wm::ZOrder()) {
    Window* w = wm::Find(h);
    if (!w || !w->visible || w->destroying || w->cls->name != kFileDialogClass) continue;
    FileDialogShown shown;
    // A window of the right class that yields no dialog contents is passed over, and the search
    // goes on with the windows behind it.
    if (!ShownByFileDialog(h, &shown)) continue;
    info->hwnd = h;
    info->title = w->title;
    info->folder = std::move(shown.folder);
    info->filter = std::move(shown.filter);
    info->entries = std::move(shown.entries);
    info->name.clear();
    info->nameField = nullptr;
    info->controls.clear();
    for (HWND c : w->children) {
      Window* child = wm::Find(c);
      if (!child) continue;
      // The name field is reported twice: here by its text and handle, and below among the
      // controls with its rectangle.
      if (child->controlId == kFileDialogNameId) {
        info->name = child->title;
        info->nameField = c;
      }
      info->controls.push_back({child->controlId, wm::ScreenRect(child)});
    }
    return true;
  }
  return false;
}

// Output may leave a paint to the end of the display frame (a person sees it then), so a
// surface with a paint pending is given a few frames to be painted before it is read.
Capture CaptureWindow(HWND hwnd) {
  constexpr DWORD kPaintWaitMs = 6 * kDisplayFrameMs;
  const DWORD start = GetTickCount();
  HBITMAP surface;
  for (;;) {
    {
      // The lock is scoped to one round so that it is free during Sleep; held across it, the owner
      // thread could not get in to paint. The window is looked up again each round because it may
      // be destroyed in between.
      std::lock_guard lock(wm::WindowLock());
      Window* w = wm::TopLevelOf(wm::Find(hwnd));
      if (!w || !w->surface) return {};
      surface = w->surface;
      // The unsigned subtraction stays right when the tick count wraps. Once the time is up, the
      // surface is read as it stands, with the paint still pending.
      if (!PaintPendingOn(w) || GetTickCount() - start >= kPaintWaitMs) break;
    }
    Sleep(1);
  }
  Capture c;
  ReadSurface(surface, [&](const PixelView& v) {
    c.width = v.width;
    c.height = v.height;
    c.pixels.resize(static_cast<std::size_t>(v.width) * v.height);
    // Copied row by row because a source row may be longer than the visible width. With width 3
    // and stride 4, row 2 starts at source pixel 8 but at pixel 6 of the packed copy.
    for (int y = 0; y < v.height; ++y)
      std::copy_n(v.pixels + static_cast<std::size_t>(y) * v.stride, v.width,
                  c.pixels.begin() + static_cast<std::ptrdiff_t>(y) * v.width);
  });
  return c;
}

Capture CaptureScreen() {
  SIZE size = CurrentBackend().ScreenSize();
  Capture screen;
  screen.width = size.cx;
  screen.height = size.cy;
  screen.pixels.assign(static_cast<std::size_t>(size.cx) * size.cy, 0);
  // This is a snapshot: the lock is released again before the captures below, which may each wait
  // for a paint. A window destroyed meanwhile yields an empty capture, and Compose then copies
  // nothing.
  std::vector<WindowInfo> windows = TopLevelWindows();
  // The list is front first, so it is walked backwards to let nearer windows overwrite those
  // behind.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (it->visible) Compose(&screen, CaptureWindow(it->hwnd), it->rect);
  return screen;
}

std::vector<QueueState> Queues() {
  std::vector<QueueState> all;
  bool paint;
  {
    // Worked out before any queue mutex is taken. Input routing posts to a queue while holding
    // WindowLock(), so taking the two in the opposite order here could deadlock.
    std::lock_guard lock(wm::WindowLock());
    paint = AnyWindowToPaint();
  }
  for (auto& q : wm::AllQueues()) {
    std::lock_guard<std::mutex> lock(q->mutex);
    QueueState s;
    s.thread = q->thread;
    // `inSendDelivery` covers a sent message that has left `sent` but whose procedure is still
    // running. `paintFlag` alone is not enough, since it can stay up after the painting is done,
    // so it counts only while some window, of whichever thread, still needs paint.
    s.pending = !q->posted.empty() || !q->sent.empty() || q->inSendDelivery > 0 || q->quit ||
                (q->paintFlag && paint);
    s.waiting = q->waiting;
    s.woken = q->woken;
    s.rests = q->rests;
    all.push_back(s);
  }
  return all;
}

bool AllQueuesEmpty() {
  {
    // Checked apart from the queues, because a window can need paint while its queue's `paintFlag`
    // is down.
    std::lock_guard lock(wm::WindowLock());
    if (AnyWindowToPaint()) return false;
  }
  for (const QueueState& s : Queues())
    if (s.pending) return false;
  return true;
}

}  // namespace platform::inspect
