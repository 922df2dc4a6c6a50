/*
 * Finds a top-level window by walking the root's children and comparing names, and works out a
 * client area by arithmetic alone.
 */
#include "tests/x11/top_windows.h"

#include <X11/Xatom.h>

namespace x11test {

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

std::optional<Area> MappedWindow(Display* d, const std::string& prefix) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  std::optional<Area> found;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return found;
  // XQueryTree lists the backmost child first, so of several matches the one furthest back is
  // returned.
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
        NameOf(d, children[i]).rfind(prefix, 0) == 0)
      found = Area{a.x, a.y, a.width, a.height};
  }
  if (children) XFree(children);
  return found;
}

Client ClientOf(const Area& outer, int clientWidth, int clientHeight) {
  // An outer size of 210 by 230 for a 200 by 200 client gives a frame of 5 and a caption of 230 -
  // 200 - 10 = 20, so the client area starts 5 right and 25 down.
  const int frame = (outer.width - clientWidth) / 2;
  const int caption = outer.height - clientHeight - 2 * frame;
  return {{outer.x + frame, outer.y + frame + caption, clientWidth, clientHeight},
          frame >= 0 && caption > 0};
}

}  // namespace x11test
