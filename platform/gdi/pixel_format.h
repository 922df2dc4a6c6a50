// Conversions between the two pixel formats of bitmaps: colour words (32 bits) and
// colour-table indices (8 bits), one row at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/objects.h"

namespace platform::gdi {

// The entry of a table of 256 colour words nearest to a colour: the least squared distance
// over red, green and blue; of equal distances the lowest index.
BYTE NearestEntry(const std::uint32_t* colours, std::uint32_t pixel);

// NearestEntry for many pixels: remembers recent answers, since pictures repeat colours.
class NearestIndex {
 public:
  explicit NearestIndex(const ColourTable& table);
  BYTE operator()(std::uint32_t pixel);

 private:
  static constexpr int kCacheSize = 4096;
  std::uint32_t colours_[256];
  std::vector<std::uint32_t> cacheKeys_;  // pixel | 0x01000000 once filled
  std::vector<BYTE> cacheValues_;
};

// The pixel value of a colour in a bitmap's format: the word, or the nearest index.
std::uint32_t PixelValue(const Bitmap& bitmap, COLORREF colour);
// The colour word of a pixel value.
inline std::uint32_t ColourOf(const Bitmap& bitmap, std::uint32_t value) {
  return bitmap.bitsPerPixel == 32 ? value & 0xFFFFFF : QuadToPixel(bitmap.colours[value & 0xFF]);
}

// Turns rows of one bitmap's format into another's: words are copied, indices are looked
// up in the source's table, colours become the destination's nearest index, and indices
// into an identical table are copied as they are.
class RowConverter {
 public:
  RowConverter(const Bitmap& source, const Bitmap& destination);
  // True when rows can be copied byte for byte.
  bool Verbatim() const { return verbatim_; }
  // `count` pixels from `in` (source format) to `out` (destination format).
  void Convert(const BYTE* in, int count, BYTE* out);

 private:
  int sourceBits_;
  int destinationBits_;
  bool verbatim_ = false;
  std::uint32_t expand_[256];              // 8 -> 32
  BYTE remap_[256];                        // 8 -> 8
  std::unique_ptr<NearestIndex> nearest_;  // 32 -> 8
};

// A source row as colour words, for filters that work on colours.
void RowToColours(const Bitmap& bitmap, const BYTE* in, int count, std::uint32_t* out);

}  // namespace platform::gdi
