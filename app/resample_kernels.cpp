#include "resample_kernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "guvkit.h"
#include "resample_frame.h"

namespace {

int Channel(int colour, int shift) {
  return (colour >> shift) & 0xFF;
}

int Pack(int red, int green, int blue) {
  return (red << 16) + (green << 8) + blue;
}

int RoundAndClamp(double value) {
  return std::clamp(static_cast<int>(std::floor(value + 0.5)), 0, 255);
}

// Cubic convolution with a = -1, unnormalised.
double CubicWeight(double d) {
  if (d < 1) return 1 - 2 * d * d + d * d * d;
  if (d < 2) return 4 - 8 * d + 5 * d * d - d * d * d;
  return 0;
}

struct Corners {
  int p00, p10, p01, p11;
};

Corners ReadCorners(int ix, int iy, int ix1, int iy1) {
  return {GUV_GetPixel(ix, iy), GUV_GetPixel(ix1, iy), GUV_GetPixel(ix, iy1),
          GUV_GetPixel(ix1, iy1)};
}

// The source pixel at or left of and above (x, y), and where (x, y) lies inside it.
struct Cell {
  int ix, iy;
  double fx, fy;
};

Cell CellOf(double x, double y) {
  const double ixd = std::floor(x);
  const double iyd = std::floor(y);
  return {static_cast<int>(ixd), static_cast<int>(iyd), x - ixd, y - iyd};
}

// The four pixels a bicubic sample reads along one axis, from `first`, and their weights.
// They depend on the position along that axis alone, so a resampling computes them once per
// destination column and once per row instead of for every pixel.
struct CubicTaps {
  int first;
  double weights[4];
};

CubicTaps CubicTapsAt(double position) {
  const double whole = std::floor(position);
  const double f = position - whole;
  return {static_cast<int>(whole) - 1,
          {CubicWeight(1 + f), CubicWeight(f), CubicWeight(1 - f), CubicWeight(2 - f)}};
}

std::vector<CubicTaps> CubicTapsAlong(int count, double step) {
  std::vector<CubicTaps> taps(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) taps[static_cast<std::size_t>(k)] = CubicTapsAt(k * step);
  return taps;
}

// Each byte value as a double, read from a table: cheaper than converting the channel on each
// of the sixteen reads, and the same number.
struct ByteValues {
  double of[256];
  constexpr ByteValues() : of() {
    for (int i = 0; i < 256; ++i) of[i] = i;
  }
};
constexpr ByteValues kByteValues;

// One sum per channel in its own variable, so that the compiler keeps the three in registers.
int BicubicSample(const CubicTaps& tx, const CubicTaps& ty) {
  double red = 0, green = 0, blue = 0;
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      const int p = GUV_GetPixel(tx.first + i, ty.first + j);
      const double w = tx.weights[i] * ty.weights[j];
      red += w * kByteValues.of[Channel(p, 16)];
      green += w * kByteValues.of[Channel(p, 8)];
      blue += w * kByteValues.of[Channel(p, 0)];
    }
  }
  return Pack(RoundAndClamp(red), RoundAndClamp(green), RoundAndClamp(blue));
}

}  // namespace

int SampleBilinear(double x, double y) {
  const auto [ix, iy, fx, fy] = CellOf(x, y);
  const Corners p = ReadCorners(ix, iy, ix + 1, iy + 1);
  int channels[3];
  for (int c = 0; c < 3; ++c) {
    const int shift = 16 - 8 * c;
    const double value = (1 - fy) * (1 - fx) * Channel(p.p00, shift) +
                         (1 - fy) * fx * Channel(p.p10, shift) +
                         fy * (1 - fx) * Channel(p.p01, shift) + fy * fx * Channel(p.p11, shift);
    channels[c] = RoundAndClamp(value);
  }
  return Pack(channels[0], channels[1], channels[2]);
}

int SampleBicubic(double x, double y) {
  return BicubicSample(CubicTapsAt(x), CubicTapsAt(y));
}

int Bilinear01Mix(int p00, int p10, int p01, int p11, double fx, double fy) {
  return static_cast<int>(p00 + fx * (p10 - p00) + fy * (p01 - p00) +
                          fx * fy * (p00 - p10 - p01 + p11));
}

void ResampleNearest(int source_width, int source_height, int width, int height) {
  const double sx = static_cast<double>(source_width) / width;
  const double sy = static_cast<double>(source_height) / height;
  ResampleRows(width, height, [&](int x, int y) {
    return GUV_GetPixel(static_cast<int>(x * sx), static_cast<int>(y * sy));
  });
}

void ResampleBilinear(int source_width, int source_height, int width, int height) {
  const double sx = static_cast<double>(source_width) / width;
  const double sy = static_cast<double>(source_height) / height;
  ResampleRows(width, height, [&](int x, int y) { return SampleBilinear(x * sx, y * sy); });
}

void ResampleBicubic(int source_width, int source_height, int width, int height) {
  const double sx = static_cast<double>(source_width) / width;
  const double sy = static_cast<double>(source_height) / height;
  const std::vector<CubicTaps> columns = CubicTapsAlong(width, sx);
  const std::vector<CubicTaps> rows = CubicTapsAlong(height, sy);
  ResampleRows(width, height, [&](int x, int y) {
    return BicubicSample(columns[static_cast<std::size_t>(x)], rows[static_cast<std::size_t>(y)]);
  });
}

// The positions are running sums, so they drift from x * sx as the rounding errors add up.
void ResampleBilinear01(int source_width, int source_height, int width, int height) {
  const double sx = static_cast<double>(source_width) / width;
  const double sy = static_cast<double>(source_height) / height;
  double xs = 0.0;
  double ys = 0.0;
  ResampleRows(width, height, [&](int x, int y) {
    if (x == 0) {
      xs = 0.0;
      if (y > 0) ys += sy;
    } else {
      xs += sx;
    }
    const int ix = static_cast<int>(xs);
    const int iy = static_cast<int>(ys);
    const double fx = xs - ix;
    const double fy = ys - iy;
    const Corners p = ReadCorners(ix, iy, ix + 1, iy + 1);
    int channels[3];
    for (int c = 0; c < 3; ++c) {
      const int shift = 16 - 8 * c;
      channels[c] = Bilinear01Mix(Channel(p.p00, shift), Channel(p.p10, shift),
                                  Channel(p.p01, shift), Channel(p.p11, shift), fx, fy);
    }
    return Pack(channels[0], channels[1], channels[2]);
  });
}

// The edge pixel is repeated instead of blending with black.
void ResampleBilinear02(int source_width, int source_height, int width, int height) {
  const double sx = static_cast<double>(source_width) / width;
  const double sy = static_cast<double>(source_height) / height;
  ResampleRows(width, height, [&](int x, int y) {
    const double xs = x * sx;
    const double ys = y * sy;
    const int ix = static_cast<int>(xs);
    const int iy = static_cast<int>(ys);
    const double fx = xs - ix;
    const double fy = ys - iy;
    const int ix1 = ix + 1 < source_width - 1 ? ix + 1 : source_width - 1;
    const int iy1 = iy + 1 < source_height - 1 ? iy + 1 : source_height - 1;
    const Corners p = ReadCorners(ix, iy, ix1, iy1);
    int channels[3];
    for (int c = 0; c < 3; ++c) {
      const int shift = 16 - 8 * c;
      const double value =
          ((1 - fx) * Channel(p.p00, shift) + fx * Channel(p.p10, shift)) * (1 - fy) +
          ((1 - fx) * Channel(p.p01, shift) + fx * Channel(p.p11, shift)) * fy;
      channels[c] = std::min(static_cast<int>(value + 0.5), 255);
    }
    return Pack(channels[0], channels[1], channels[2]);
  });
}
