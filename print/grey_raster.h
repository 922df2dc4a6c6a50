// A grey picture in physical units: one byte a pixel (0 black, 255 white), top row first,
// with the resolution it was printed or scanned at. The lens simulation and the calibration
// look at brightness only: the pitch-test sheets are black and white.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/codec/picture.h"

namespace print {

struct GreyRaster {
  int width = 0;
  int height = 0;
  double dpiX = 0;
  double dpiY = 0;
  std::vector<std::uint8_t> pixels;

  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The picture's luma (Rec. 601 weights), with the resolution given.
GreyRaster GreyOf(const platform::codec::Picture& picture, double dpiX, double dpiY);

}  // namespace print
