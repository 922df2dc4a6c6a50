/*
 * Turns packed colour pixels into one grey byte each, ignoring their top byte.
 */
#include "print/grey_raster.h"

namespace print {

GreyRaster GreyOf(const platform::codec::Picture& picture, double dpiX, double dpiY) {
  GreyRaster grey{picture.width, picture.height, dpiX, dpiY, {}};
  grey.pixels.resize(picture.pixels.size());
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const std::uint32_t p = picture.pixels[i];
    // The weights sum to 1000, so 500 rounds to nearest: white gives 255500 / 1000 = 255.
    const unsigned luma = (299 * (p >> 16 & 0xFF) + 587 * (p >> 8 & 0xFF) + 114 * (p & 0xFF) + 500);
    grey.pixels[i] = static_cast<std::uint8_t>(luma / 1000);
  }
  return grey;
}

}  // namespace print
