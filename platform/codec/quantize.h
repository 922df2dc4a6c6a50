// Reducing a colour bitmap to 256 colours for a format that only holds indexed pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform::codec {

struct IndexedPixels {
  std::vector<std::uint8_t> indices;   // one per pixel
  std::vector<std::uint32_t> colours;  // 256 entries, 0x00RRGGBB; the unused ones black
};

// A bitmap of at most 256 colours keeps them exactly; a richer one gets a median-cut table
// over its 15-bit colour histogram and each pixel the table's nearest colour.
IndexedPixels Quantize(std::span<const std::uint32_t> rgb);

}  // namespace platform::codec
