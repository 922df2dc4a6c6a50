// Small picture files of the variants our own encoders do not write (every PNG colour type
// and depth, greyscale, CMYK and YCCK JPEG, transparent and interlaced GIF, 16-bit and RGBA
// TIFF), written here through the libraries themselves.
#pragma once

#include <cstdint>
#include <vector>

namespace codec_test {

using File = std::vector<std::uint8_t>;

// A PNG of `width` x `height` whose samples are given row by row, each row packed as the
// format stores it (1, 2 and 4-bit samples big-endian in bytes, 16-bit samples big-endian).
struct PngSpec {
  int colourType;
  int bitDepth;
  bool interlaced;
  int width;
  int height;
  std::vector<std::uint8_t> rows;          // height rows of packed samples
  std::vector<std::uint8_t> palette;       // R, G, B triples for a palette picture
  std::vector<std::uint8_t> paletteAlpha;  // tRNS for a palette picture
};
File WritePng(const PngSpec& spec);

// A JPEG from interleaved 8-bit samples of `components` (1 grey, 3 RGB, 4 CMYK as Adobe
// stores it: 255 is no ink), stored as `stored` (JCS_* colour space) with the luma or first
// component sampled h x v.
File WriteJpeg(int width, int height, int components, int inputSpace, int stored,
               const std::vector<std::uint8_t>& samples, int h, int v);

// A GIF89a of 8-bit indices into `colours` (R, G, B triples), with a graphics control block
// naming `transparent` (or none when -1), the frame possibly interlaced and placed at
// (left, top) on a screen of screenWidth x screenHeight.
struct GifSpec {
  int screenWidth, screenHeight, left, top, width, height;
  bool interlaced;
  int transparent;
  std::vector<std::uint8_t> colours;
  std::vector<std::uint8_t> indices;
};
File WriteGif(const GifSpec& spec);

// A TIFF page of `samplesPerPixel` samples of `bits` each (8 or 16, stored in native order),
// photometric interpretation `photometric`, with an unassociated alpha as the last sample
// when `alpha`; `colourMap` (3 * 2^bits 16-bit values) for a palette page.
struct TiffSpec {
  int width, height, samplesPerPixel, bits, photometric;
  bool alpha;
  std::vector<std::uint8_t> samples;
  std::vector<std::uint16_t> colourMap;
  int pages = 1;  // the same page again for each further one
};
File WriteTiff(const TiffSpec& spec);

}  // namespace codec_test
