// Placement, focus and stacking as the server and a window manager report them.
#include "platform/backend/x11/desktop_changes.h"

#include <X11/Xatom.h>

#include <algorithm>

#include "platform/backend/x11/window_property.h"

namespace platform::x11 {
namespace {

RECT Outer(int x, int y, int width, int height) {
  return RECT{x, y, x + width, y + height};
}

// The surfaces among `windows` (given back to front), front first.
std::vector<HWND> SurfacesFrontFirst(Display* d, const std::vector<Window>& backFirst) {
  std::vector<HWND> surfaces;
  for (auto w = backFirst.rbegin(); w != backFirst.rend(); ++w)
    if (HWND id = SurfaceShownIn(d, *w)) surfaces.push_back(id);
  return surfaces;
}

// Focus that moves within a window, follows the pointer, or comes and goes with a keyboard
// grab (a window manager's Alt+Tab, its menus) is not the window's gaining or losing it.
bool MovesTheFocus(const XFocusChangeEvent& e) {
  if (e.mode == NotifyGrab || e.mode == NotifyUngrab) return false;
  if (e.detail == NotifyPointer || e.detail == NotifyPointerRoot || e.detail == NotifyDetailNone)
    return false;
  return !(e.type == FocusOut && e.detail == NotifyInferior);
}

}  // namespace

DesktopChanges::DesktopChanges(Display* display, const Atoms& atoms, ScreenScale scale,
                               BackendHost& host, SurfaceRecords& records)
    : display_(display),
      root_(DefaultRootWindow(display)),
      atoms_(atoms),
      scale_(scale),
      host_(host),
      records_(records) {
  // The window manager's activation and stacking are properties of the root.
  XSelectInput(display_, root_, PropertyChangeMask);
}

// The surfaces' records keep the layer's pixels too: the echo of a scaled move, divided
// back, is the move the layer asked for.
void DesktopChanges::Report(HWND id, const RECT& outer) {
  const RECT placed = scale_.ToLayer(outer);
  if (records_.Placed(id, placed)) host_.SurfacePlaced(id, placed);
}

bool DesktopChanges::ScreenOrigin(Window window, int* x, int* y) {
  Window child = 0;
  return XTranslateCoordinates(display_, window, root_, 0, 0, x, y, &child) != 0;
}

// A real event gives the place in the parent, which is a window manager's frame once the
// window was reparented; a window manager's synthetic one (sent when it moved the frame, so
// that the window itself did not move in its parent) gives it on the screen.
void DesktopChanges::OnConfigure(const XConfigureEvent& e) {
  const HWND id = SurfaceShownIn(display_, e.window);
  if (id == nullptr) return;
  const bool framed = frames_.count(e.window) != 0;
  int x = e.x + e.border_width, y = e.y + e.border_width;
  if (!e.send_event && framed && !ScreenOrigin(e.window, &x, &y)) return;
  Report(id, Outer(x, y, e.width, e.height));
}

void DesktopChanges::OnReparent(const XReparentEvent& e) {
  const HWND id = SurfaceShownIn(display_, e.window);
  if (id == nullptr) return;
  if (e.parent == root_) {
    frames_.erase(e.window);
  } else {
    frames_[e.window] = e.parent;
  }
  Window rootReturn = 0;
  int ignoredX = 0, ignoredY = 0, x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (XGetGeometry(display_, e.window, &rootReturn, &ignoredX, &ignoredY, &width, &height, &border,
                   &depth) != 0 &&
      ScreenOrigin(e.window, &x, &y))
    Report(id, Outer(x, y, static_cast<int>(width), static_cast<int>(height)));
}

void DesktopChanges::OnDestroy(const XDestroyWindowEvent& e) {
  frames_.erase(e.window);
}

void DesktopChanges::OnFocus(const XFocusChangeEvent& e) {
  if (!MovesTheFocus(e)) return;
  const HWND id = SurfaceShownIn(display_, e.window);
  const bool focused = e.type == FocusIn;
  if (id != nullptr && records_.Focused(id, focused)) host_.SurfaceFocused(id, focused);
}

void DesktopChanges::OnRootProperty(const XPropertyEvent& e) {
  if (e.window != root_) return;
  if (e.atom == atoms_.netClientListStacking) return ReportStacking();
  if (e.atom != atoms_.netActiveWindow || e.state != PropertyNewValue) return;
  // Its losing the focus comes as FocusOut; a window of another program is no news here.
  const std::vector<unsigned long> active =
      ReadItems(display_, root_, atoms_.netActiveWindow, XA_WINDOW);
  // A window manager rewrites the same value when it is asked for what it did already.
  if (active.empty() || active.front() == active_) return;
  active_ = active.front();
  const HWND id = SurfaceShownIn(display_, active_);
  if (id != nullptr && records_.Activated(id)) host_.SurfaceFocused(id, true);
}

// A window manager lists the windows it manages, back first. Without one only the backend
// restacks the surfaces (the server carries out its raises as asked), so there is nothing
// to learn from the server's order: reporting it would hand the layer the orders the raises
// pass through.
void DesktopChanges::ReportStacking() {
  const std::vector<unsigned long> listed =
      ReadItems(display_, root_, atoms_.netClientListStacking, XA_WINDOW);
  const std::vector<HWND> frontFirst =
      SurfacesFrontFirst(display_, std::vector<Window>(listed.begin(), listed.end()));
  if (!frontFirst.empty() && records_.Stacked(frontFirst)) host_.SurfacesStacked(frontFirst);
}

}  // namespace platform::x11
