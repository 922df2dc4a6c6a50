// The device context record and the canvas a drawing call works on: the bitmap, the
// logical-to-device offset, the clip rectangle, the surface lock and damage recording.
#pragma once

#include <mutex>
#include <vector>

#include "platform/gdi/objects.h"
#include "platform/rect.h"

namespace platform::gdi {

// What SaveDC keeps.
struct ContextState {
  HBRUSH brush = nullptr;
  HPEN pen = nullptr;
  HFONT font = nullptr;
  COLORREF textColour = 0x000000;
  COLORREF backColour = 0xFFFFFF;
  int backMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int stretchMode = BLACKONWHITE;
  int rop2 = R2_COPYPEN;
  POINT brushOrigin;
  POINT penPosition;
  bool hasClip = false;
  RECT clip;  // IntersectClipRect, device coordinates
};

}  // namespace platform::gdi

namespace platform {

struct DeviceContext {
  gdi::Bitmap* bitmap = nullptr;  // selected bitmap, or the surface
  bool isSurface = false;
  bool isScreen = false;  // GetDC of no window: the screen's capabilities, no pixels
  POINT origin;           // device position of logical (0, 0)
  RECT surfaceClip;       // surface contexts: the drawable area, device coordinates
  gdi::ContextState state;
  std::vector<gdi::ContextState> saved;
};

}  // namespace platform

namespace platform::gdi {

// The drawable part of a context's bitmap at this moment, in device coordinates.
struct Canvas {
  Bitmap* bitmap = nullptr;
  POINT origin;
  RECT clip;
};

// Holds the surface locks of one or two contexts for a drawing call (one lock when both are
// on the same surface, none for memory contexts) and records the damage it reports.
class CanvasLock {
 public:
  explicit CanvasLock(HDC dc, HDC other = nullptr);
  CanvasLock(const CanvasLock&) = delete;
  CanvasLock& operator=(const CanvasLock&) = delete;
  ~CanvasLock();

 private:
  std::unique_lock<std::mutex> first_;
  std::unique_lock<std::mutex> second_;
};

// Call under a CanvasLock.
Canvas CanvasOf(HDC dc);
// Adds a touched rectangle (device coordinates) to the surface's damage, if any.
void Touch(const Canvas& canvas, const RECT& rect);

// Coordinates from callers are limited to +-2^28, so that sums of coordinates, extents and
// origins cannot overflow; nothing drawable lies that far out.
constexpr int kCoordinateLimit = 1 << 28;
constexpr int Coord(int v) {
  return v < -kCoordinateLimit ? -kCoordinateLimit : (v > kCoordinateLimit ? kCoordinateLimit : v);
}
constexpr RECT CoordRect(const RECT& r) {
  return RECT{Coord(r.left), Coord(r.top), Coord(r.right), Coord(r.bottom)};
}

// A logical rectangle of a context in device coordinates, clipped to its canvas.
inline RECT DeviceRect(const Canvas& c, const RECT& logical) {
  return Intersect(Offset(logical, c.origin), c.clip);
}

}  // namespace platform::gdi
