/*
 * Checks a bitmap's spans against its dimensions and packs single rows for encoders. PackRow
 * checks nothing itself, so Valid must have returned true first.
 */
#include "platform/codec/source_bitmap.h"

#include <cstring>

#include "platform/codec/picture.h"

namespace platform::codec {

bool SourceBitmap::Valid() const {
  if (width <= 0 || height <= 0 || !PictureSizeAllowed(width, height)) return false;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // A full table keeps every possible index byte, 0 to 255, inside `colours`.
  if (Indexed()) return indices.size() == count && colours.size() == 256;
  return rgb.size() == count;
}

void SourceBitmap::PackRow(int y, std::uint8_t* row) const {
  const std::size_t w = static_cast<std::size_t>(width);
  const std::size_t first = static_cast<std::size_t>(y) * w;
  if (Indexed()) {
    std::memcpy(row, indices.data() + first, w);
    return;
  }
  for (std::size_t x = 0; x < w; ++x) {
    const std::uint32_t c = rgb[first + x];
    // The casts keep the low eight bits: 0x00123456 becomes 0x12, 0x34, 0x56.
    row[3 * x] = static_cast<std::uint8_t>(c >> 16);
    row[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);
    row[3 * x + 2] = static_cast<std::uint8_t>(c);
  }
}

}  // namespace platform::codec
