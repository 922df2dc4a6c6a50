/*
 * Finds a program's windows by the start of their WM_NAME and works out where the client area lies
 * inside a frame. One search descends from the root through the frames a window manager adds, the
 * other looks only at the root's mapped children. Both take names from the same property reader
 * and return the first match, or nothing. Results of requests about a window are used only when
 * the request succeeded.
 */
#include "tests/x11/top_windows.h"

#include <X11/Xatom.h>

namespace x11test {
namespace {

// The viewable window named `prefix...` at most `depth` levels below `parent`.
std::optional<Area> FindClientBelow(Display* d, Window parent, const std::string& prefix,
                                    int depth) {
  Window root = 0, up = 0, *children = nullptr;
  unsigned count = 0;
  std::optional<Area> found;
  if (depth < 0 || !XQueryTree(d, parent, &root, &up, &children, &count)) return found;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes a;
    // A window is viewable only if its ancestors are mapped too, so nothing below a skipped one
    // could match.
    if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
    int x = 0, y = 0;
    Window child = 0;
    // The attributes are relative to the parent, which may be a frame, so the origin is translated
    // to the root: a client at (4, 24) in a frame at (100, 80) is at (104, 104).
    if (NameOf(d, children[i]).rfind(prefix, 0) == 0 &&
        XTranslateCoordinates(d, children[i], root, 0, 0, &x, &y, &child))
      found = Area{x, y, a.width, a.height, children[i]};
    else
      found = FindClientBelow(d, children[i], prefix, depth - 1);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

// A window manager puts a frame, and maybe a frame within it, around a program's window.
std::optional<Area> FindClient(Display* d, const std::string& prefix) {
  return FindClientBelow(d, DefaultRootWindow(d), prefix, 3);
}

std::string NameOf(Display* d, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::string name;
  if (XGetWindowProperty(d, window, XA_WM_NAME, 0, 256, False, AnyPropertyType, &type, &format,
                         &count, &remaining, &data) == Success &&
      data != nullptr && format == 8)
    name.assign(reinterpret_cast<const char*>(data), count);
  if (data != nullptr) XFree(data);
  return name;
}

std::vector<Window> MappedStack(Display* d) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  std::vector<Window> mapped;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return mapped;
  // XQueryTree lists children bottom to top, and that order is kept.
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable)
      mapped.push_back(children[i]);
  }
  if (children) XFree(children);
  return mapped;
}

std::optional<Area> MappedWindow(Display* d, const std::string& prefix) {
  for (Window window : MappedStack(d)) {
    XWindowAttributes a;
    if (NameOf(d, window).rfind(prefix, 0) == 0 && XGetWindowAttributes(d, window, &a))
      return Area{a.x, a.y, a.width, a.height, window};
  }
  return std::nullopt;
}

Client ClientOf(const Area& outer, int clientWidth, int clientHeight) {
  const int frame = (outer.width - clientWidth) / 2;
  // An outer size of 208 by 232 for a client of 200 by 200 gives a frame of 4 and a caption of 232
  // - 200 - 8 = 24.
  const int caption = outer.height - clientHeight - 2 * frame;
  return {{outer.x + frame, outer.y + frame + caption, clientWidth, clientHeight},
          frame >= 0 && caption > 0};
}

}  // namespace x11test
