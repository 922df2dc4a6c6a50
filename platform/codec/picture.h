// The image codec library: pictures decoded from files and bitmaps encoded into them, on
// libpng, libjpeg-turbo, giflib and libtiff, with BMP, DIB, RLE and ICO read in-house.
//
// Decoding (decode.h) gives a Picture or nothing: a file that cannot be read - unknown format,
// WMF or EMF, truncated, corrupt, a width or height of 0, or more than kMaxPicturePixels
// pixels - yields std::nullopt, having allocated nothing in proportion to the sizes it claims.
// The libraries' own error reports never reach stderr and never end the process.
//
// Encoding (encode.h) takes a SourceBitmap - 24-bit colour or 8-bit indices with a 256-entry
// colour table - and an encoder found by its MIME type.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/codec/pixel_memory.h"

namespace platform::codec {

// Larger pictures are refused before anything is allocated for them.
inline constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{1} << 28;

// True for a width and height that are both at least 1 and together within kMaxPicturePixels.
bool PictureSizeAllowed(std::uint64_t width, std::uint64_t height);

// A decoded picture: `height` rows of `width` straight (not premultiplied) 0xAARRGGBB pixels,
// top row first. `palette` is the colour table the file carries, as 0xAARRGGBB entries with
// the alpha of a transparent entry 0, in the file's order; it is empty when the file has none
// (true-colour PNG, JPEG, RGB TIFF, BMP of 16 bits and more). The pixels' memory is
// pixel_memory.h's: pixels added without a value are not set.
using PixelWords = std::vector<std::uint32_t, PixelAllocator<std::uint32_t>>;
// Pixels compare with plain words, in which callers and tests hold pictures.
inline bool operator==(const PixelWords& pixels, const std::vector<std::uint32_t>& words) {
  return std::equal(pixels.begin(), pixels.end(), words.begin(), words.end());
}

struct Picture {
  int width = 0;
  int height = 0;
  PixelWords pixels;
  std::vector<std::uint32_t> palette;
};

}  // namespace platform::codec
