// The pixels the tests compare: what a window, the screen or a saved PNG file shows, or a
// pattern to show. 0x00RRGGBB, rows top down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  // Every pixel differs from its neighbours and its channels differ from each other, so
  // offsets, flips and channel swaps all show. `seed` gives a different picture of the same
  // kind.
  static Picture Pattern(int width, int height, int seed) {
    Picture p{width, height, {}};
    p.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint32_t r = (x * 3 + seed * 50) & 0xFF;
        const std::uint32_t g = (y * 5 + seed * 20) & 0xFF;
        const std::uint32_t b = (x + y * 7 + 0x40 + seed) & 0xFF;
        p.pixels[static_cast<std::size_t>(y) * width + x] = r << 16 | g << 8 | b;
      }
    }
    return p;
  }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
