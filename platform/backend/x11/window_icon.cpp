// A picture of a lenticular sheet: a dark frame around bands of two alternating colours, the
// two views of a stereo pair, slanted as the lenses are.
#include "platform/backend/x11/window_icon.h"

namespace platform::x11 {
namespace {

constexpr unsigned long kFrame = 0xFF202830;
constexpr unsigned long kLeftView = 0xFF2F7FD0;
constexpr unsigned long kRightView = 0xFFE8A030;

unsigned long IconPixel(int x, int y, int size) {
  const int frame = size / 16 + 1;
  if (x < frame || y < frame || x >= size - frame || y >= size - frame) return kFrame;
  // Bands a sixth of the icon wide at the size of 48, slanting one pixel in four rows.
  const int band = size / 8;
  return ((x + y / 4) / band) % 2 == 0 ? kLeftView : kRightView;
}

}  // namespace

std::vector<long> WindowIconProperty() {
  std::vector<long> property;
  for (int size : kWindowIconSizes) {
    property.push_back(size);
    property.push_back(size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) property.push_back(static_cast<long>(IconPixel(x, y, size)));
  }
  return property;
}

}  // namespace platform::x11
