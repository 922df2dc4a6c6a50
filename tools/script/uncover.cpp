// Finding the window over a point from the window layer's own z-order, front first, as the
// pointer's input is routed.
#include "tools/script/uncover.h"

#include <string>

#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "tools/script/log.h"
#include "tools/script/windows.h"

namespace {

bool Contains(const platform::RECT& r, platform::POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The visible top-level window in front at `at`, or null where there is none.
platform::HWND TopLevelAt(platform::POINT at) {
  for (const auto& window : platform::inspect::TopLevelWindows()) {
    if (window.visible && Contains(window.rect, at)) return window.hwnd;
  }
  return nullptr;
}

std::string Where(platform::POINT at) {
  return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
}

}  // namespace

Outcome Uncover(platform::HWND window, platform::POINT at) {
  // A point outside the window, or a window not shown, is no covering: the command goes ahead
  // as it is.
  platform::inspect::WindowInfo info;
  if (!platform::inspect::Describe(window, &info) || !info.visible || !Contains(info.rect, at)) {
    return Done();
  }
  const platform::HWND cover = TopLevelAt(at);
  if (cover == window) return Done();
  const std::string name = NameOf(window);
  const std::string covered = name + " was covered by " + NameOf(cover) + " at " + Where(at);
  platform::SetWindowPos(window, platform::HWND_TOP, 0, 0, 0, 0,
                         platform::SWP_NOMOVE | platform::SWP_NOSIZE | platform::SWP_NOACTIVATE);
  if (TopLevelAt(at) != window) return Failed(covered + ", which stays in front of it");
  Log(covered + "; brought " + name + " to the front");
  return Done();
}
