// What a display's window manager did to the top-level windows: moved, sized or restacked
// them. The display's word wins over the layer's own picture of the desktop.
#include <algorithm>

#include "platform/window/input.h"
#include "platform/window/window_state.h"

namespace platform {
namespace wm {

void ApplyDisplayPlacement(HWND hwnd) {
  RECT r;
  {
    std::lock_guard lock(WindowLock());
    Window* w = Find(hwnd);
    if (!w || !w->placedPending) return;
    w->placedPending = false;
    r = w->placed;
  }
  SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE | kSwpFromDisplay);
}

}  // namespace wm

using namespace wm;

namespace input {

// The window's thread moves it (its procedure hears WM_MOVE and WM_SIZE from its own queue); a
// later report before it did so replaces the earlier one.
void SurfacePlaced(HWND window, RECT outer) {
  std::lock_guard lock(WindowLock());
  Window* w = Find(window);
  if (!w || (w->style & WS_CHILD) || w->destroying) return;
  w->placed = outer;
  if (w->placedPending) return;
  w->placedPending = true;
  PostMessage(window, kDisplayPlacedMessage, 0, 0);
}

// The listed windows take, in the display's order, the places in the z-order they held among
// themselves; windows the display did not list keep theirs.
void SurfacesStacked(const std::vector<HWND>& frontFirst) {
  std::lock_guard lock(WindowLock());
  std::vector<HWND>& z = ZOrder();
  std::vector<HWND> listed;
  for (HWND h : frontFirst)
    if (std::find(z.begin(), z.end(), h) != z.end() &&
        std::find(listed.begin(), listed.end(), h) == listed.end())
      listed.push_back(h);
  auto next = listed.begin();
  for (HWND& slot : z)
    if (std::find(listed.begin(), listed.end(), slot) != listed.end()) slot = *next++;
}

}  // namespace input

}  // namespace platform
