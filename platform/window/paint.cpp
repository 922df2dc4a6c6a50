// Update regions, WM_PAINT, window device contexts and presentation of damaged surfaces.
//
// An update region is kept as one rectangle (client coordinates). A window's device context
// is its client area on the top-level surface, clipped by its ancestors; BeginPaint narrows it
// to the update rectangle until EndPaint.
#include <unordered_set>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/system/system.h"
#include "platform/window/platform_host.h"
#include "platform/window/window_state.h"

namespace platform {
namespace wm {
namespace {

// Contexts from GetDC for windows without a context of their own; ReleaseDC deletes them.
std::unordered_set<HDC>& CommonDCs() {
  static auto* dcs = new std::unordered_set<HDC>;
  return *dcs;
}

void InvalidateTree(Window* w, const RECT& clientRect, bool erase) {
  RECT c = ClientScreenRect(w);
  RECT part = Intersect(clientRect, Offset(c, -c.left, -c.top));
  if (IsEmpty(part)) return;
  w->update = Union(w->update, part);
  w->erase = w->erase || erase;
  MarkPaintPending(w);
  for (HWND h : w->children) {
    Window* child = Find(h);
    if (!child || !child->visible) continue;
    RECT cc = ClientScreenRect(child);
    InvalidateTree(child, Offset(part, c.left - cc.left, c.top - cc.top), true);
  }
}

HBITMAP SurfaceOf(HWND topLevel) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(topLevel);
  return w ? w->surface : nullptr;
}

HWND TopLevelHandle(HWND hwnd) {
  std::lock_guard lock(WindowLock());
  Window* top = TopLevelOf(Find(hwnd));
  return top ? top->handle : nullptr;
}

}  // namespace

void ClientMapping(Window* w, POINT* origin, RECT* clip) {
  Window* top = TopLevelOf(w);
  RECT outer = ScreenRect(top);
  RECT client = ClientScreenRect(w);
  *origin = {client.left - outer.left, client.top - outer.top};
  RECT c = Offset(client, -outer.left, -outer.top);
  for (Window* p = ParentOf(w); p; p = ParentOf(p))
    c = Intersect(c, Offset(ClientScreenRect(p), -outer.left, -outer.top));
  *clip = c;
}

void PresentWindow(HWND topLevel) {
  HBITMAP surface = SurfaceOf(topLevel);
  if (!surface) return;
  TakeSurfaceDamage(surface, [&](const PixelView& view, const RECT& damage) {
    if (!IsEmpty(damage)) CurrentBackend().Present(topLevel, view, damage);
  });
}

void PresentThreadSurfaces(DWORD thread) {
  std::vector<HWND> tops;
  {
    std::lock_guard lock(WindowLock());
    for (HWND h : ZOrder()) {
      Window* w = Find(h);
      if (w && w->thread == thread && w->surface && !w->destroying) tops.push_back(h);
    }
  }
  for (HWND h : tops) PresentWindow(h);
}

}  // namespace wm

using namespace wm;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  InvalidateTree(w, rect ? *rect : ClientRect(w), erase != 0);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  // One rectangle cannot hold a region with a hole; validating any part that covers the
  // update rectangle clears it, anything else leaves it to the next paint.
  if (!rect || Intersect(*rect, w->update) == w->update) {
    w->update = {};
    w->erase = false;
  }
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  bool dirty;
  {
    std::lock_guard lock(WindowLock());
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    dirty = w->visible && !IsEmpty(w->update);
  }
  if (dirty) SendMessage(hwnd, WM_PAINT, 0, 0);
  return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  RECT update;
  bool erase;
  bool nonClient;
  {
    std::lock_guard lock(WindowLock());
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    update = w->update;
    erase = w->erase;
    nonClient = !(w->style & WS_CHILD) && w->nonClientDirty;
    w->update = {};
    w->erase = false;
  }
  if (nonClient) PaintNonClient(hwnd);
  HDC dc = GetDC(hwnd);
  {
    std::lock_guard lock(WindowLock());
    Window* w = Find(hwnd);
    POINT origin;
    RECT clip;
    ClientMapping(w, &origin, &clip);
    SetSurfaceDCGeometry(dc, origin, Intersect(clip, Offset(update, origin.x, origin.y)));
  }
  ps->hdc = dc;
  ps->rcPaint = update;
  ps->fErase = FALSE;
  if (erase) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  {
    std::lock_guard lock(WindowLock());
    Window* w = Find(hwnd);
    if (w && ps->hdc == w->ownDC) {
      POINT origin;
      RECT clip;
      ClientMapping(w, &origin, &clip);
      SetSurfaceDCGeometry(ps->hdc, origin, clip);
    }
  }
  ReleaseDC(hwnd, ps->hdc);
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  std::lock_guard lock(WindowLock());
  if (!hwnd) return *CommonDCs().insert(CreateScreenDC()).first;
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (w->ownDC) return w->ownDC;
  Window* top = TopLevelOf(w);
  if (!top || !top->surface) return nullptr;
  POINT origin;
  RECT clip;
  ClientMapping(w, &origin, &clip);
  HDC dc = CreateSurfaceDC(top->surface, origin, clip);
  // Windows of a CS_OWNDC class keep their first context; a CS_CLASSDC class has at most one
  // window in this program's use, so it keeps one the same way.
  if (w->cls->style & (CS_OWNDC | CS_CLASSDC))
    w->ownDC = dc;
  else
    CommonDCs().insert(dc);
  return dc;
}

int ReleaseDC(HWND hwnd, HDC dc) {
  bool common;
  {
    std::lock_guard lock(WindowLock());
    common = CommonDCs().erase(dc) > 0;
  }
  if (common) DeleteDC(dc);
  if (HWND top = TopLevelHandle(hwnd)) PresentWindow(top);
  return 1;
}

}  // namespace platform
