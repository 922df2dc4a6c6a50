// A window's children of one class.
#include "tools/script/child_windows.h"

#include <algorithm>

using platform::inspect::WindowInfo;

std::vector<WindowInfo> ChildrenOfClass(platform::HWND parent, std::u16string_view className) {
  std::vector<WindowInfo> children = platform::inspect::Children(parent);
  std::erase_if(children,
                [className](const WindowInfo& child) { return child.className != className; });
  // Tops are compared exactly: a child at top 101 comes after one at top 100 even when it lies
  // further left. Children with equal corners keep the layer's order.
  std::ranges::stable_sort(children, [](const WindowInfo& a, const WindowInfo& b) {
    return a.rect.top != b.rect.top ? a.rect.top < b.rect.top : a.rect.left < b.rect.left;
  });
  return children;
}
