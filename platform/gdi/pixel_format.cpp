// Colour-table lookups and row conversions between 8- and 32-bit pixels.
#include "platform/gdi/pixel_format.h"

#include <cstring>

namespace platform::gdi {

// Matches colours to table entries and converts rows between formats. A full search of the table
// is the basis; a small cache in front of it serves repeated colours. The row converter picks its
// method once, when built, and prepares the table or cache that its later calls read, so both
// bitmaps' colour tables are taken as they were at that moment.
NearestIndex::NearestIndex(const ColourTable& table)
    : cacheKeys_(kCacheSize, 0), cacheValues_(kCacheSize, 0) {
  for (int i = 0; i < 256; ++i) colours_[i] = QuadToPixel(table[i]);
}

BYTE NearestEntry(const std::uint32_t* colours, std::uint32_t pixel) {
  const int r = static_cast<int>((pixel >> 16) & 0xFF), g = static_cast<int>((pixel >> 8) & 0xFF),
            b = static_cast<int>(pixel & 0xFF);
  int best = 0;
  // Above the largest possible distance, 3 * 255 * 255 = 195075, so entry 0 is always accepted
  // first.
  int bestDistance = 1 << 30;
  for (int i = 0; i < 256 && bestDistance > 0; ++i) {
    // Red is not masked here, so the table's words must have a zero top byte, as QuadToPixel makes
    // them.
    const int dr = r - static_cast<int>(colours[i] >> 16);
    const int dg = g - static_cast<int>((colours[i] >> 8) & 0xFF);
    const int db = b - static_cast<int>(colours[i] & 0xFF);
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return static_cast<BYTE>(best);
}

BYTE NearestIndex::operator()(std::uint32_t pixel) {
  pixel &= 0xFFFFFF;
  // The shift leaves the product's top 12 bits, one value for each of the 4096 slots.
  const std::uint32_t slot = ((pixel * 2654435761u) >> 20) & (kCacheSize - 1);
  // Bit 24 tells a cached black, 0x01000000, from an empty slot, 0. A colour that shares the slot
  // fails the comparison and later overwrites it.
  if (cacheKeys_[slot] == (pixel | 0x01000000)) return cacheValues_[slot];
  const BYTE best = NearestEntry(colours_, pixel);
  cacheKeys_[slot] = pixel | 0x01000000;
  cacheValues_[slot] = best;
  return best;
}

std::uint32_t PixelValue(const Bitmap& bitmap, COLORREF colour) {
  if (bitmap.bitsPerPixel == 32) return ToPixel(colour);
  std::uint32_t colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = QuadToPixel(bitmap.colours[i]);
  return NearestEntry(colours, ToPixel(colour));
}

RowConverter::RowConverter(const Bitmap& source, const Bitmap& destination)
    : sourceBits_(source.bitsPerPixel), destinationBits_(destination.bitsPerPixel) {
  if (sourceBits_ == 32 && destinationBits_ == 32) {
    verbatim_ = true;
  } else if (sourceBits_ == 8 && destinationBits_ == 32) {
    for (int i = 0; i < 256; ++i) expand_[i] = QuadToPixel(source.colours[i]);
  } else if (sourceBits_ == 32) {
    // Kept as a member so that its cache carries over from row to row.
    nearest_ = std::make_unique<NearestIndex>(destination.colours);
  } else if (std::memcmp(source.colours.data(), destination.colours.data(), sizeof(ColourTable)) ==
             0) {
    // Copying also keeps indices of duplicate colours apart, where a nearest search would merge
    // them into the lowest one.
    verbatim_ = true;
  } else {
    NearestIndex nearest(destination.colours);
    for (int i = 0; i < 256; ++i) remap_[i] = nearest(QuadToPixel(source.colours[i]));
  }
}

void RowConverter::Convert(const BYTE* in, int count, BYTE* out) {
  if (verbatim_) {
    // memmove, so the two rows may overlap.
    std::memmove(out, in, static_cast<std::size_t>(count) * (destinationBits_ / 8));
  } else if (sourceBits_ == 8 && destinationBits_ == 32) {
    auto* words = reinterpret_cast<std::uint32_t*>(out);
    for (int i = 0; i < count; ++i) words[i] = expand_[in[i]];
  } else if (sourceBits_ == 32) {
    const auto* words = reinterpret_cast<const std::uint32_t*>(in);
    for (int i = 0; i < count; ++i) out[i] = (*nearest_)(words[i]);
  } else {
    for (int i = 0; i < count; ++i) out[i] = remap_[in[i]];
  }
}

void RowToColours(const Bitmap& bitmap, const BYTE* in, int count, std::uint32_t* out) {
  if (bitmap.bitsPerPixel == 32) {
    const auto* words = reinterpret_cast<const std::uint32_t*>(in);
    // Unlike a verbatim copy, this clears the reserved byte.
    for (int i = 0; i < count; ++i) out[i] = words[i] & 0xFFFFFF;
  } else {
    for (int i = 0; i < count; ++i) out[i] = QuadToPixel(bitmap.colours[in[i]]);
  }
}

}  // namespace platform::gdi
