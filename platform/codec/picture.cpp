/*
 * The size test that decoders run before allocating pixels.
 */
#include "platform/codec/picture.h"

namespace platform::codec {

bool PictureSizeAllowed(std::uint64_t width, std::uint64_t height) {
  if (width == 0 || height == 0) return false;
  // Bounding each side first keeps the product within 2^56, so it cannot wrap.
  if (width > kMaxPicturePixels || height > kMaxPicturePixels) return false;
  return width * height <= kMaxPicturePixels;
}

}  // namespace platform::codec
