/*
 * Rejects non-positive or disallowed dimensions before multiplying them, then requires spans of
 * exactly that many pixels, plus 256 colours when indexed.
 */
#include "platform/codec/source_bitmap.h"

#include "platform/codec/picture.h"

namespace platform::codec {

bool SourceBitmap::Valid() const {
  if (width <= 0 || height <= 0 || !PictureSizeAllowed(width, height)) return false;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (Indexed()) return indices.size() == count && colours.size() == 256;
  return rgb.size() == count;
}

}  // namespace platform::codec
