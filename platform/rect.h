// Rectangle arithmetic shared by the graphics and window layers. Right and bottom are
// exclusive, so a rectangle with no width or no height is empty and contains no point.
#pragma once

#include <algorithm>

#include "platform/types.h"

namespace platform {

inline bool IsEmpty(const RECT& r) {
  return r.left >= r.right || r.top >= r.bottom;
}

// The overlap of two rectangles; an empty RECT{} when they do not overlap.
inline RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  return IsEmpty(r) ? RECT{} : r;
}

// The smallest rectangle holding both; an empty one adds nothing.
inline RECT Union(const RECT& a, const RECT& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

inline RECT Offset(const RECT& r, int dx, int dy) {
  return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

inline RECT Offset(const RECT& r, POINT by) {
  return Offset(r, by.x, by.y);
}

inline bool Contains(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace platform
