// Device contexts: creation, selection of objects, attributes, saved states, capabilities,
// and the canvas (bitmap, offset, clip, lock) that every drawing call works through.
#include "platform/gdi/context.h"

#include "platform/gdi/font.h"
#include "platform/gdi/surface_internal.h"

namespace platform::gdi {

// Creates device contexts, changes their state, and works out which pixels a drawing call may
// touch. A call takes a CanvasLock, gets its bitmap, offset and clip from CanvasOf, draws, then
// reports the result through Touch while still holding the lock, because the damage rectangle is
// shared by users of the surface. Objects and attributes live in one ContextState, which SaveDC
// and RestoreDC copy whole; the selected bitmap lies outside it and is not restored. A non-stock
// bitmap is marked with the context that holds it, so it sits in one context at a time.
CanvasLock::CanvasLock(HDC dc, HDC other) {
  std::mutex* a = dc && dc->isSurface ? &dc->bitmap->surface->lock : nullptr;
  std::mutex* b = other && other->isSurface ? &other->bitmap->surface->lock : nullptr;
  // Locking one std::mutex twice from the same thread is undefined, so a shared surface counts
  // once.
  if (a == b) b = nullptr;
  if (a && b) {
    // std::lock cannot deadlock with a thread that names the same two surfaces in the opposite
    // order; adopt_lock then passes the held mutexes to the members for release.
    std::lock(*a, *b);
    first_ = std::unique_lock<std::mutex>(*a, std::adopt_lock);
    second_ = std::unique_lock<std::mutex>(*b, std::adopt_lock);
  } else if (a || b) {
    first_ = std::unique_lock<std::mutex>(a ? *a : *b);
  }
}

CanvasLock::~CanvasLock() = default;

Canvas CanvasOf(HDC dc) {
  Canvas c;
  c.bitmap = dc->bitmap;
  // Stock bitmaps leave before origin and clip are filled in, so the canvas names a bitmap but no
  // area to draw on.
  if (!c.bitmap || c.bitmap->isStock) return c;
  const RECT whole{0, 0, c.bitmap->width, c.bitmap->height};
  c.origin = dc->origin;
  c.clip = dc->isSurface ? Intersect(whole, dc->surfaceClip) : whole;
  if (dc->state.hasClip) c.clip = Intersect(c.clip, dc->state.clip);
  return c;
}

void Touch(const Canvas& canvas, const RECT& rect) {
  if (!canvas.bitmap || !canvas.bitmap->surface || IsEmpty(rect)) return;
  // One rectangle holds the damage, so two distant touches also cover the gap between them.
  RECT& damage = canvas.bitmap->surface->damage;
  damage = Union(damage, rect);
}

namespace {

ContextState DefaultState() {
  ContextState s;
  s.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  s.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
  s.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  return s;
}

HGDIOBJ SelectBitmap(HDC dc, Bitmap* bitmap) {
  // Null means refused: surface and screen contexts keep their bitmap, and a surface's own bitmap
  // cannot be selected elsewhere.
  if (dc->isSurface || dc->isScreen || bitmap->surface) return nullptr;
  if (bitmap->selectedInto && bitmap->selectedInto != dc) return nullptr;
  Bitmap* previous = dc->bitmap;
  if (previous != bitmap) {
    // Stock bitmaps carry no mark, since the default one sits in many contexts at once.
    if (!previous->isStock) previous->selectedInto = nullptr;
    if (!bitmap->isStock) bitmap->selectedInto = dc;
    dc->bitmap = bitmap;
  }
  return previous;
}

}  // namespace
}  // namespace platform::gdi

namespace platform {

using namespace gdi;

HDC CreateCompatibleDC(HDC) {
  auto* dc = new DeviceContext;
  dc->bitmap = DefaultBitmap();
  dc->state = DefaultState();
  return dc;
}

// The screen's pixels belong to the display, so the context keeps the default bitmap: it
// draws nothing and reads black, but answers for the screen and makes screen bitmaps.
HDC CreateScreenDC() {
  HDC dc = CreateCompatibleDC(nullptr);
  dc->isScreen = true;
  return dc;
}

BOOL DeleteDC(HDC dc) {
  if (!dc) return FALSE;
  // The bitmap outlives the context; clearing the mark lets another context select it.
  if (dc->bitmap && !dc->isSurface && !dc->bitmap->isStock) dc->bitmap->selectedInto = nullptr;
  delete dc;
  return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ h) {
  if (!dc || !IsObject(h)) return nullptr;
  HGDIOBJ previous = nullptr;
  switch (h->objectType) {
    case OBJ_BITMAP:
      return SelectBitmap(dc, static_cast<Bitmap*>(h));
    case OBJ_BRUSH:
      previous = dc->state.brush;
      dc->state.brush = static_cast<HBRUSH>(h);
      return previous;
    case OBJ_PEN:
      previous = dc->state.pen;
      dc->state.pen = static_cast<HPEN>(h);
      return previous;
    case OBJ_FONT:
      previous = dc->state.font;
      dc->state.font = static_cast<HFONT>(h);
      return previous;
    default:
      return nullptr;
  }
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_BITMAP:
      return dc->bitmap;
    case OBJ_BRUSH:
      return dc->state.brush;
    case OBJ_PEN:
      return dc->state.pen;
    case OBJ_FONT:
      return dc->state.font;
    default:
      return nullptr;
  }
}

namespace {

// Sets one attribute and returns its previous value, or `failure` without a context.
template <typename T>
T Exchange(HDC dc, T ContextState::*field, T value, T failure) {
  if (!dc) return failure;
  const T previous = dc->state.*field;
  dc->state.*field = value;
  return previous;
}
template <typename T>
T Read(HDC dc, T ContextState::*field, T failure) {
  return dc ? dc->state.*field : failure;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF c) {
  // Keeping 24 bits means a stored colour can never equal CLR_INVALID: 0x02123456 is kept as
  // 0x123456.
  return Exchange(dc, &ContextState::textColour, c & 0xFFFFFF, CLR_INVALID);
}
COLORREF GetTextColor(HDC dc) {
  return Read(dc, &ContextState::textColour, CLR_INVALID);
}
COLORREF SetBkColor(HDC dc, COLORREF c) {
  return Exchange(dc, &ContextState::backColour, c & 0xFFFFFF, CLR_INVALID);
}
COLORREF GetBkColor(HDC dc) {
  return Read(dc, &ContextState::backColour, CLR_INVALID);
}
int SetBkMode(HDC dc, int mode) {
  // Unknown modes are refused before the exchange, leaving the old mode in force.
  if (mode != OPAQUE && mode != TRANSPARENT) return 0;
  return Exchange(dc, &ContextState::backMode, mode, 0);
}
int GetBkMode(HDC dc) {
  return Read(dc, &ContextState::backMode, 0);
}
UINT SetTextAlign(HDC dc, UINT align) {
  return Exchange(dc, &ContextState::textAlign, align, GDI_ERROR);
}
UINT GetTextAlign(HDC dc) {
  return Read(dc, &ContextState::textAlign, GDI_ERROR);
}
int SetStretchBltMode(HDC dc, int mode) {
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return Exchange(dc, &ContextState::stretchMode, mode, 0);
}
int GetStretchBltMode(HDC dc) {
  return Read(dc, &ContextState::stretchMode, 0);
}
int SetROP2(HDC dc, int rop2) {
  if (rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
  return Exchange(dc, &ContextState::rop2, rop2, 0);
}
int GetROP2(HDC dc) {
  return Read(dc, &ContextState::rop2, 0);
}

BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return FALSE;
  if (previous) *previous = dc->state.brushOrigin;
  dc->state.brushOrigin = POINT{x, y};
  return TRUE;
}

BOOL GetBrushOrgEx(HDC dc, POINT* origin) {
  if (!dc || !origin) return FALSE;
  *origin = dc->state.brushOrigin;
  return TRUE;
}

// Returns the region kind: NULLREGION (1) when nothing is left, SIMPLEREGION (2) otherwise.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  if (!dc) return 0;
  // The clip is stored in device coordinates: left 10 with origin 5 becomes 15. Limiting the
  // values first keeps the offset from overflowing.
  const RECT wanted = Offset(CoordRect(RECT{left, top, right, bottom}), dc->origin);
  ContextState& s = dc->state;
  // Later calls can only narrow the clip; RestoreDC is what brings a wider one back.
  s.clip = s.hasClip ? Intersect(s.clip, wanted) : wanted;
  if (IsEmpty(s.clip)) s.clip = RECT{};
  // This stays true even for an empty clip, otherwise CanvasOf would treat the context as
  // unclipped.
  s.hasClip = true;
  return IsEmpty(s.clip) ? 1 : 2;
}

int SaveDC(HDC dc) {
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  // The level is the new depth, so the first save returns 1 and 0 is left for failure.
  return static_cast<int>(dc->saved.size());
}

// `saved` > 0 names a level SaveDC returned; < 0 counts back from the latest.
BOOL RestoreDC(HDC dc, int saved) {
  if (!dc) return FALSE;
  const int depth = static_cast<int>(dc->saved.size());
  // With three saved states, -1 gives level 3, -3 gives level 1, and -4 gives 0, which the next
  // line rejects.
  const int level = saved < 0 ? depth + 1 + saved : saved;
  if (level < 1 || level > depth) return FALSE;
  dc->state = dc->saved[level - 1];
  // Restoring level 2 of 3 discards levels 2 and 3. The copy above must come first, as this
  // destroys its source.
  dc->saved.resize(level - 1);
  return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
  // Only a context with its own selected bitmap reports that bitmap's depth; a null, surface or
  // fresh context answers 32.
  const bool memory = dc && !dc->isSurface && dc->bitmap && !dc->bitmap->isStock;
  const SIZE screen = ScreenSize();
  switch (index) {
    case TECHNOLOGY:
      return DT_RASDISPLAY;
    case BITSPIXEL:
      return memory ? dc->bitmap->bitsPerPixel : 32;
    case PLANES:
      return 1;
    case HORZRES:
      return screen.cx;
    case VERTRES:
      return screen.cy;
    case HORZSIZE:
      // Millimetres at 96 pixels per inch, 25.4 / 96 in whole numbers: 1920 pixels give 508.
      // Multiplying first keeps the precision.
      return screen.cx * 254 / 960;
    case VERTSIZE:
      return screen.cy * 254 / 960;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;
    case NUMCOLORS:
      return -1;
    case SIZEPALETTE:
      return 0;
    case RASTERCAPS:
      return RC_BITBLT | RC_STRETCHBLT | RC_DI_BITMAP | RC_STRETCHDIB;
    default:
      return 0;
  }
}

BOOL GdiFlush() {
  return TRUE;
}

}  // namespace platform
