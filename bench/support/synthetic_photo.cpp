/*
 * Computes a picture from its size and pixel positions alone, with a hash in place of a random
 * generator. For each pixel Draw takes a colour from Background, lets every disc covering the
 * point replace it, then adds grain and packs the clamped channels into a word. Textures and discs
 * scale with the height, while the grain stays one pixel wide at any size.
 */
#include "bench/support/synthetic_photo.h"

#include <algorithm>
#include <cmath>

namespace {

// Unsigned products wrap, which the mixing relies on. The shifts fold high bits into the low ones,
// which matter most because callers mask off the low bits or take a remainder.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  return h ^ (h >> 15);
}

// Smoothly interpolated lattice noise with cells of `cell` pixels, in -1 ... 1.
double ValueNoise(double x, double y, double cell, std::uint32_t seed) {
  const double fx = x / cell, fy = y / cell;
  const double ix = std::floor(fx), iy = std::floor(fy);
  const double tx = fx - ix, ty = fy - iy;
  // This curve is flat at 0 and 1, so neighbouring cells join without a crease; 0.25 becomes
  // 0.15625.
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const auto corner = [&](int dx, int dy) {
    return static_cast<double>(Hash(static_cast<std::uint32_t>(ix + dx),
                                    static_cast<std::uint32_t>(iy + dy), seed) &
                               0xFFFF) /
               32767.5 -
           1;
  };
  const double top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * sx;
  const double bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * sx;
  return top + (bottom - top) * sy;
}

// Texture at three scales relative to the picture's height.
double Texture(double x, double y, double height, std::uint32_t seed) {
  // The weights sum to 1, which keeps the result in -1 ... 1. A call uses the seeds `seed` to
  // `seed + 2`; at height 480 the cells are 80, 16 and 3.2 pixels.
  return 0.55 * ValueNoise(x, y, height / 6, seed) + 0.3 * ValueNoise(x, y, height / 30, seed + 1) +
         0.15 * ValueNoise(x, y, height / 150, seed + 2);
}

struct Colour {
  double r, g, b;
};

// A disc standing in front of the background.
struct Disc {
  double cx, cy, radius;
  Colour colour;
};

constexpr int kDiscs = 14;

Disc DiscAt(int k, int width, int height) {
  const auto unit = [&](std::uint32_t salt) {
    return static_cast<double>(Hash(static_cast<std::uint32_t>(k), salt, 77) % 10000) / 10000;
  };
  Disc disc;
  disc.cx = unit(1) * width;
  disc.cy = (0.25 + 0.7 * unit(2)) * height;
  disc.radius = (0.04 + 0.12 * unit(3)) * height;
  disc.colour = {40 + 200 * unit(4), 40 + 200 * unit(5), 40 + 200 * unit(6)};
  return disc;
}

Colour Background(double x, double y, int height) {
  const double v = y / height;
  const double horizon = 0.45;
  // The two formulas do not meet: red, green and blue jump from about (144, 207.5, 217) to (110,
  // 120, 60) at the horizon, giving a hard edge.
  Colour c = v < horizon ? Colour{90 + 120 * v, 140 + 150 * v, 235 - 40 * v}
                         : Colour{110 - 40 * (v - horizon), 120 - 30 * (v - horizon), 60};
  const double t = Texture(x, y, height, v < horizon ? 10 : 20) * (v < horizon ? 25 : 60);
  return {c.r + t, c.g + t, c.b + 0.6 * t};
}

// Clamping comes first because converting an out-of-range double is undefined; the fraction is
// dropped.
std::uint8_t Channel(double value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

void Draw(std::vector<std::uint32_t>& out, int width, int height) {
  Disc discs[kDiscs];
  for (int k = 0; k < kDiscs; ++k) discs[k] = DiscAt(k, width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Colour c = Background(x, y, height);
      // Later discs are nearer and cover earlier ones.
      for (int k = 0; k < kDiscs; ++k) {
        const Disc& d = discs[k];
        const double dx = x - d.cx, dy = y - d.cy;
        const double r2 = (dx * dx + dy * dy) / (d.radius * d.radius);
        if (r2 >= 1) continue;
        // Brightest towards the top: 1.15 at the centre, 0.95 at the upper rim and 0.35 at the
        // lower one.
        const double shade = 1.15 - 0.5 * r2 - 0.3 * dy / d.radius;
        const double t = 30 * Texture(dx, dy, height, 100 + static_cast<std::uint32_t>(k));
        c = {d.colour.r * shade + t, d.colour.g * shade + t, d.colour.b * shade + t};
      }
      const std::uint32_t grain =
          Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 5);
      // One offset from -7.5 to 7.5, averaging zero, goes to all three channels, so the grain
      // alters brightness and not hue.
      const double g = static_cast<double>(grain & 0xF) - 7.5;
      out[static_cast<std::size_t>(y) * width + x] = std::uint32_t{Channel(c.r + g)} << 16 |
                                                     std::uint32_t{Channel(c.g + g)} << 8 |
                                                     Channel(c.b + g);
    }
  }
}

}  // namespace

std::vector<std::uint32_t> SyntheticPhoto(int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  Draw(pixels, width, height);
  return pixels;
}
