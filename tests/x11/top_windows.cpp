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

std::vector<Window> MappedStack(Display* d) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  std::vector<Window> mapped;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return mapped;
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
  const int caption = outer.height - clientHeight - 2 * frame;
  return {{outer.x + frame, outer.y + frame + caption, clientWidth, clientHeight},
          frame >= 0 && caption > 0};
}

}  // namespace x11test
