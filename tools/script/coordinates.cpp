// Points within the coordinates pointer messages carry.
#include "tools/script/coordinates.h"

#include "platform/window/inspect.h"

namespace {

// Both ends are included, so -32768 and 32767 are themselves valid coordinates.
bool InRange(long long value) {
  return value >= kMinCoordinate && value <= kMaxCoordinate;
}

}  // namespace

bool OffsetPoint(platform::POINT base, long long dx, long long dy, platform::POINT* point) {
  const long long x = base.x + dx, y = base.y + dy;
  // Both axes must fit, or `point` is left untouched. From x = 32760 an offset of 7 gives 32767
  // and passes, while 8 is refused.
  if (!InRange(x) || !InRange(y)) return false;
  *point = {static_cast<decltype(point->x)>(x), static_cast<decltype(point->y)>(y)};
  return true;
}

// Adds (x, y) to the client area's top left corner. The point is not held to the client's size, so
// negative values reach the frame or beyond.
Outcome ClientPoint(platform::HWND window, int x, int y, platform::POINT* at) {
  platform::inspect::WindowInfo info;
  platform::inspect::Describe(window, &info);
  if (OffsetPoint({info.client.left, info.client.top}, x, y, at)) return Done();
  return BeyondCoordinates("client point (" + std::to_string(x) + ", " + std::to_string(y) + ")");
}

Outcome BeyondCoordinates(const std::string& what) {
  return Wrong(what + " lies beyond the screen's coordinates (" + std::to_string(kMinCoordinate) +
               " to " + std::to_string(kMaxCoordinate) + ")");
}
