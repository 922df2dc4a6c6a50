// The parts of a window the layer draws itself: frame, caption with title and close box, and
// menu bar; and hit testing against them.
#include "platform/window/nonclient.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/system_colours.h"
#include "platform/menu/menu_model.h"
#include "platform/window/window_state.h"

namespace platform::wm {
namespace {

// HitTest answers with this for edge points that offer no resizing, including the whole non-client
// strip of a child window.
constexpr int kHTBORDER = 18;
// Reach of a corner along each edge, in pixels: on the top edge of a sizable window whose left is
// 100, x from 100 to 115 gives HTTOPLEFT and 116 gives HTTOP.
constexpr int kCornerGrip = 16;

// Filled by Take in one locked step, so that drawing needs no Window pointer, which is good only
// under WindowLock().
struct Snapshot {
  HBITMAP surface = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::u16string title;
  HMENU menu = nullptr;
  bool active = false;
  NonClientGeometry geometry;  // surface coordinates
  RECT outer;                  // surface coordinates
};

bool Take(HWND hwnd, Snapshot* s) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  if (!w || !w->surface) return false;
  w->nonClientDirty = false;
  s->surface = w->surface;
  s->style = w->style;
  s->exStyle = w->exStyle;
  s->title = w->title;
  s->menu = w->menu;
  s->active = DrawnActive(hwnd);
  RECT screen = ScreenRect(w);
  NonClientGeometry g = GeometryOf(w);
  int dx = -screen.left, dy = -screen.top;
  s->geometry = {Offset(g.caption, dx, dy), Offset(g.closeBox, dx, dy), Offset(g.menuBar, dx, dy),
                 Offset(g.client, dx, dy)};
  s->outer = Offset(screen, dx, dy);
  return true;
}

void Fill(HDC dc, RECT r, int colour) {
  FillRect(dc, &r, SystemColourBrush(colour));
}

void DrawFrame(HDC dc, const Snapshot& s) {
  const RECT& o = s.outer;
  const RECT& c = s.geometry.client;
  // The four strips leave the client area untouched. The top one also lies beneath the caption and
  // menu bar, so those have to be drawn after it.
  Fill(dc, {o.left, o.top, o.right, c.top}, COLOR_BTNFACE);
  Fill(dc, {o.left, c.bottom, o.right, o.bottom}, COLOR_BTNFACE);
  Fill(dc, {o.left, c.top, c.left, c.bottom}, COLOR_BTNFACE);
  Fill(dc, {c.right, c.top, o.right, c.bottom}, COLOR_BTNFACE);
  if (FrameWidth(s.style, 0) > 0) FrameRect(dc, &o, SystemColourBrush(COLOR_BTNSHADOW));
  if (s.exStyle & WS_EX_CLIENTEDGE) {
    RECT edge{c.left - 2, c.top - 2, c.right + 2, c.bottom + 2};
    FrameRect(dc, &edge, SystemColourBrush(COLOR_BTNSHADOW));
  }
}

void DrawCloseBox(HDC dc, RECT box) {
  Fill(dc, box, COLOR_BTNFACE);
  FrameRect(dc, &box, SystemColourBrush(COLOR_BTNSHADOW));
  HPEN pen = CreatePen(PS_SOLID, 1, SystemColour(COLOR_BTNTEXT));
  HGDIOBJ old = SelectObject(dc, pen);
  int inset = 4;
  for (int t = 0; t < 2; ++t) {
    MoveToEx(dc, box.left + inset + t, box.top + inset, nullptr);
    // LineTo leaves out its end point, hence the -1 on the other diagonal. In a 19-pixel box the
    // first pass covers columns 4 to 14 both ways, and the second repeats it one pixel to the
    // right to thicken the strokes.
    LineTo(dc, box.right - inset + t, box.bottom - inset);
    MoveToEx(dc, box.right - inset - 1 + t, box.top + inset, nullptr);
    LineTo(dc, box.left + inset - 1 + t, box.bottom - inset);
  }
  // The pen has to leave the context before DeleteObject, because GDI objects must not be deleted
  // while selected.
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawCaption(HDC dc, const Snapshot& s) {
  RECT cap = s.geometry.caption;
  Fill(dc, cap, s.active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, SystemColour(s.active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  RECT text{cap.left + 4, cap.top,
            IsEmpty(s.geometry.closeBox) ? cap.right : s.geometry.closeBox.left, cap.bottom};
  DrawText(dc, s.title.c_str(), static_cast<int>(s.title.size()), &text,
           DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(dc, oldFont);
  if (!IsEmpty(s.geometry.closeBox)) DrawCloseBox(dc, s.geometry.closeBox);
}

void DrawMenuBarOf(HDC dc, const Snapshot& s) {
  // Held until DrawBar is done with the plain pointer. If the handle finds no menu, the bar keeps
  // the face colour from DrawFrame.
  std::lock_guard<std::recursive_mutex> lock(menus::MenuLock());
  if (menus::Menu* m = menus::Get(s.menu)) menus::DrawBar(dc, *m, s.geometry.menuBar);
}

}  // namespace

NonClientGeometry GeometryOf(Window* w) {
  NonClientGeometry g;
  RECT outer = ScreenRect(w);
  g.client = ClientScreenRect(w);
  if (w->style & WS_CHILD) return g;
  int frame = FrameWidth(w->style, 0);
  int caption = CaptionHeight(w->style);
  if (caption) {
    g.caption = {outer.left + frame, outer.top + frame, outer.right - frame,
                 outer.top + frame + caption};
    if (w->style & WS_SYSMENU) {
      // Leaves two pixels above and below the box: a caption of 23 gives a 19-pixel square.
      int size = caption - 4;
      g.closeBox = {g.caption.right - 2 - size, g.caption.top + 2, g.caption.right - 2,
                    g.caption.top + 2 + size};
    }
  }
  int bar = MenuBarHeight(w);
  if (bar) {
    // With a frame of 4 and a caption of 23 the bar starts 27 pixels below the window's top;
    // without a caption it starts right under the frame.
    int top = outer.top + frame + caption;
    g.menuBar = {outer.left + frame, top, outer.right - frame, top + bar};
  }
  return g;
}

void PaintNonClient(HWND hwnd) {
  Snapshot s;
  if (!Take(hwnd, &s)) return;
  RECT whole = s.outer;
  HDC dc = CreateSurfaceDC(s.surface, {0, 0}, whole);
  DrawFrame(dc, s);
  if (!IsEmpty(s.geometry.caption)) DrawCaption(dc, s);
  if (!IsEmpty(s.geometry.menuBar)) DrawMenuBarOf(dc, s);
  DeleteDC(dc);
}

int HitTest(Window* w, POINT pt) {
  RECT outer = ScreenRect(w);
  if (!Contains(outer, pt)) return HTNOWHERE;
  NonClientGeometry g = GeometryOf(w);
  if (Contains(g.client, pt)) return HTCLIENT;
  if (w->style & WS_CHILD) return kHTBORDER;
  // Tested before the caption, which contains the box and would otherwise claim its points.
  if (Contains(g.closeBox, pt)) return HTCLOSE;
  if (Contains(g.caption, pt)) return HTCAPTION;
  if (Contains(g.menuBar, pt)) return HTMENU;
  if (!(w->style & WS_THICKFRAME)) return kHTBORDER;
  bool left = pt.x < outer.left + kCornerGrip, right = pt.x >= outer.right - kCornerGrip;
  bool top = pt.y < outer.top + kCornerGrip, bottom = pt.y >= outer.bottom - kCornerGrip;
  int frame = FrameWidth(w->style, 0);
  bool onLeft = pt.x < outer.left + frame, onRight = pt.x >= outer.right - frame;
  bool onTop = pt.y < outer.top + frame, onBottom = pt.y >= outer.bottom - frame;
  // Corners come before plain edges, since every corner point also lies on an edge and would be
  // taken for one.
  if ((onTop && left) || (onLeft && top)) return HTTOPLEFT;
  if ((onTop && right) || (onRight && top)) return HTTOPRIGHT;
  if ((onBottom && left) || (onLeft && bottom)) return HTBOTTOMLEFT;
  if ((onBottom && right) || (onRight && bottom)) return HTBOTTOMRIGHT;
  if (onLeft) return HTLEFT;
  if (onRight) return HTRIGHT;
  if (onTop) return HTTOP;
  if (onBottom) return HTBOTTOM;
  // Reached inside the sizing frame but outside the other parts, for instance on the two-pixel
  // client edge.
  return kHTBORDER;
}

}  // namespace platform::wm
