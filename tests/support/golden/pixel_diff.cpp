// The pixel comparison behind a golden picture's verdict and its diff file.
#include "tests/support/golden/pixel_diff.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::uint32_t kMarked = 0xFFFF0000;

// Only the upper bounds are tested; the loops in DiffPixels start at 0.
bool Inside(const Picture& picture, int x, int y) {
  return x < picture.width && y < picture.height;
}

// Compares all four bytes, alpha included. The casts to int matter: unsigned, 0 - 3 would wrap
// instead of giving -3.
bool ChannelsDiffer(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int difference =
        static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(difference) > tolerance) return true;
  }
  return false;
}

// A third of the pixel's brightness as opaque grey, so that red marks stand out on any picture.
std::uint32_t Dimmed(std::uint32_t pixel) {
  const std::uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  // The weights add up to 1000, so dividing by 3000 leaves a third: white becomes 85, the
  // brightest grey possible here.
  const std::uint32_t grey = (r * 299 + g * 587 + b * 114) / 3000;
  return 0xFF000000 | grey << 16 | grey << 8 | grey;
}

}  // namespace

PixelDiff DiffPixels(const Picture& expected, const Picture& actual, int tolerance,
                     const std::function<bool(int x, int y)>& samplesDiffer) {
  PixelDiff diff;
  const int width = std::max(expected.width, actual.width);
  const int height = std::max(expected.height, actual.height);
  diff.marked = {width, height,
                 std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inBoth = Inside(expected, x, y) && Inside(actual, x, y);
      // The order guards the reads: At and samplesDiffer are reached only for a pixel inside both
      // pictures.
      const bool differs = !inBoth ||
                           ChannelsDiffer(expected.At(x, y), actual.At(x, y), tolerance) ||
                           samplesDiffer(x, y);
      diff.marked.pixels[static_cast<std::size_t>(y) * width + x] =
          differs ? kMarked : Dimmed(expected.At(x, y));
      if (!differs) continue;
      // The scan goes row by row, so the first pixel is the leftmost of the topmost differing row.
      if (diff.count++ == 0) {
        diff.firstX = x;
        diff.firstY = y;
      }
    }
  }
  return diff;
}
