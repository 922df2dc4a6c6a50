// What an encoder is handed: a bitmap of 24-bit colour, or of 8-bit indices into a 256-entry
// colour table, rows top first with no padding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::codec {

struct SourceBitmap {
  int width = 0;
  int height = 0;
  // Colour bitmap: width * height pixels as 0x00RRGGBB (the top byte is ignored).
  std::span<const std::uint32_t> rgb;
  // Indexed bitmap (when `indices` is not empty): width * height indices and the 256 colours
  // of the table as 0x00RRGGBB.
  std::span<const std::uint8_t> indices;
  std::span<const std::uint32_t> colours;

  bool Indexed() const { return !indices.empty(); }
  // The colour of pixel i either way.
  std::uint32_t Colour(std::size_t i) const {
    return (Indexed() ? colours[indices[i]] : rgb[i]) & 0xFFFFFFu;
  }
  // True when the spans hold what width and height call for.
  bool Valid() const;
  // Row `y` as an encoder writes it: its indices, or its colours as red, green, blue bytes.
  // `row` holds width bytes, or 3 * width.
  void PackRow(int y, std::uint8_t* row) const;
};

}  // namespace platform::codec
