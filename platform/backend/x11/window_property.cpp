// XGetWindowProperty for a whole value, checked against the length the server gives.
#include "platform/backend/x11/window_property.h"

namespace platform::x11 {

std::optional<PropertyValue> TakeProperty(Display* display, Window window, Atom property,
                                          std::size_t limit) {
  // Lengths are counted in 32-bit units; one more than the limit tells a longer value apart.
  const long units = static_cast<long>(limit / 4 + 1);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, property, 0, units, True, AnyPropertyType,
                                        &type, &format, &count, &after, &data);
  std::optional<PropertyValue> value;
  if (status == Success && type != None) {
    const std::size_t size = count * static_cast<std::size_t>(format / 8);
    const bool known = format == 8 || format == 16 || format == 32;
    if (known && after == 0 && size <= limit && (count == 0 || data != nullptr)) {
      value.emplace();
      value->type = type;
      value->format = format;
      if (format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        value->items.assign(items, items + count);
      } else {
        value->bytes.assign(data, data + size);
      }
    }
  }
  if (data != nullptr) XFree(data);
  // Left in place when it was too long to take whole.
  if (status == Success && type != None && !value) XDeleteProperty(display, window, property);
  return value;
}

std::vector<unsigned long> ReadItems(Display* display, Window window, Atom property, Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format, &count,
                         &after, &data) == Success &&
      actual == type && format == 32 && data != nullptr) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    items.assign(longs, longs + count);
  }
  if (data != nullptr) XFree(data);
  return items;
}

}  // namespace platform::x11
