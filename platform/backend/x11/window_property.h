// Reading a window property whole, as another client left it, and deleting it; reading a list
// another client keeps on a window.
#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace platform::x11 {

struct PropertyValue {
  Atom type = None;
  int format = 0;  // 8, 16 or 32
  // Format 8 and 16: the items' bytes. Format 32: nothing (see `items`).
  std::vector<unsigned char> bytes;
  // Format 32: the items, as Xlib hands them (one long each).
  std::vector<unsigned long> items;

  bool Empty() const { return bytes.empty() && items.empty(); }
};

// The property's value, deleted from the window; nullopt when the window has no such property
// or its value is longer than `limit` bytes (then it is deleted all the same). The sizes are
// the ones the server reports, never ones the value claims for itself.
std::optional<PropertyValue> TakeProperty(Display* display, Window window, Atom property,
                                          std::size_t limit);

// The format-32 items of a property of type `type` that the window keeps (up to 1024 of them),
// left in place; empty when there is no such property.
std::vector<unsigned long> ReadItems(Display* display, Window window, Atom property, Atom type);

}  // namespace platform::x11
