// The lenticular program's kernels and renders in their plain per-pixel form: every sample
// selects its window and reads through GUV_GetPixel, every result pixel is written with
// GUV_SetPixel. The tests hold the program's row-wise forms to these, pixel for pixel.
#include "per_pixel_reference.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/app_state.h"
#include "app/band_colour.h"
#include "app/image_access.h"
#include "app/interlace_maps.h"
#include "app/parameter_limits.h"
#include "app/stable_render.h"
#include "guvkit.h"

namespace per_pixel {

namespace {

void PrintResampleProgress(int, int) {}

template <typename Kernel>
void ResampleRows(int width, int height, Kernel&& colour_at) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      SelectIfExists(kSourceSlot);
      const int colour = colour_at(x, y);
      SelectIfExists(kWorkSlot);
      GUV_SetPixel(x, y, colour);
    }
    PrintResampleProgress(y, height);
  }
}

}  // namespace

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

int Bilinear01Mix(int p00, int p10, int p01, int p11, double fx, double fy) {
  return static_cast<int>(p00 + fx * (p10 - p00) + fy * (p01 - p00) +
                          fx * fy * (p00 - p10 - p01 + p11));
}

}  // namespace

void ResampleNearest(int sourceWidth, int sourceHeight, int width, int height) {
  const double sx = static_cast<double>(sourceWidth) / width;
  const double sy = static_cast<double>(sourceHeight) / height;
  ResampleRows(width, height, [&](int x, int y) {
    return GUV_GetPixel(static_cast<int>(x * sx), static_cast<int>(y * sy));
  });
}

void ResampleBilinear(int sourceWidth, int sourceHeight, int width, int height) {
  const double sx = static_cast<double>(sourceWidth) / width;
  const double sy = static_cast<double>(sourceHeight) / height;
  ResampleRows(width, height, [&](int x, int y) { return SampleBilinear(x * sx, y * sy); });
}

void ResampleBicubic(int sourceWidth, int sourceHeight, int width, int height) {
  const double sx = static_cast<double>(sourceWidth) / width;
  const double sy = static_cast<double>(sourceHeight) / height;
  const std::vector<CubicTaps> columns = CubicTapsAlong(width, sx);
  const std::vector<CubicTaps> rows = CubicTapsAlong(height, sy);
  ResampleRows(width, height, [&](int x, int y) {
    return BicubicSample(columns[static_cast<std::size_t>(x)], rows[static_cast<std::size_t>(y)]);
  });
}

// The positions are running sums, so they drift from x * sx as the rounding errors add up.
void ResampleBilinear01(int sourceWidth, int sourceHeight, int width, int height) {
  const double sx = static_cast<double>(sourceWidth) / width;
  const double sy = static_cast<double>(sourceHeight) / height;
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
void ResampleBilinear02(int sourceWidth, int sourceHeight, int width, int height) {
  const double sx = static_cast<double>(sourceWidth) / width;
  const double sy = static_cast<double>(sourceHeight) / height;
  ResampleRows(width, height, [&](int x, int y) {
    const double xs = x * sx;
    const double ys = y * sy;
    const int ix = static_cast<int>(xs);
    const int iy = static_cast<int>(ys);
    const double fx = xs - ix;
    const double fy = ys - iy;
    const int ix1 = ix + 1 < sourceWidth - 1 ? ix + 1 : sourceWidth - 1;
    const int iy1 = iy + 1 < sourceHeight - 1 ? iy + 1 : sourceHeight - 1;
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

namespace {

// One buffer per result row of a row group; line k starts k sub-pixels in, and its first k
// entries are never written, which leaves the left edge's missing channels at 0.
int Line0[3 * kMaxWidth];
int Line1[3 * kMaxWidth + 1];
int Line2[3 * kMaxWidth + 2];

constexpr int kChannelMasks[3] = {0xFF0000, 0x00FF00, 0x0000FF};

int DiagonalColour(int x, int r) {
  const int pictureColumns = 3 * App.width;
  const bool band_start = App.aa && ReadPixelOf(kBoundaryMapSlot, x, r) != 0;
  const int point = ReadPixelOf(kPointMapSlot, x, r);
  const int first_view = ViewOfBand(ReadPixelOf(kPosMapSlot, x, r));
  if (!band_start) return ReadPixelOf(kWorkSlot, point + pictureColumns * first_view, 3 * r);
  const int second_view = ViewOfBand(ReadPixelOf(kSecondPosMapSlot, x, r));
  const int c1 = ReadPixelOf(kWorkSlot, point + pictureColumns * first_view, 3 * r);
  // The ending band's own column sequence is the identity here, so it continues at x.
  const int c2 = ReadPixelOf(kWorkSlot, x + pictureColumns * second_view, 3 * r);
  return BlendColor(c1, c2, Weights.At(r, x));
}

}  // namespace

void RenderBeta() {
  SelectIfExists(kWorkSlot);
  const int columns = 3 * App.width;
  for (int r = 0; r < App.height / 3; ++r) {
    for (int x = 0; x < columns; ++x) {
      const int colour = DiagonalColour(x, r);
      Line0[x] = colour & kChannelMasks[x % 3];
      Line1[x + 1] = colour & kChannelMasks[(x + 1) % 3];
      Line2[x + 2] = colour & kChannelMasks[(x + 2) % 3];
    }
    SelectIfExists(kResultSlot);
    const int* const lines[3] = {Line0, Line1, Line2};
    for (int j = 0; j < App.width; ++j) {
      for (int k = 0; k < 3; ++k) {
        const int* line = lines[k];
        GUV_SetPixel(j, 3 * r + k, line[3 * j] | line[3 * j + 1] | line[3 * j + 2]);
      }
    }
  }
  if (ImageSlotTable[kResultSlot].inUse) GUV_ShowImage(kResultSlot);
}

void RenderStable() {
  const int pictureColumns = ImageSlotTable[kWorkSlot].width / App.pic_num;
  App.dt = App.pitch / App.view_num;
  SelectIfExists(kResultSlot);
  GUV_FillBox(0, 0, ImageSlotTable[kResultSlot].width, ImageSlotTable[kResultSlot].height, 0, 0);

  const int groups = App.height / 3;
  // The unblended colour of the previous column in each row group: a band's first column
  // blends with the ending band's last one.
  std::vector<int> previous(static_cast<std::size_t>(groups > 0 ? groups : 0), 0);
  const int first_diagonal = App.view_num / 2;
  int x = 0;
  double t = App.dt;
  bool boundary = false;
  double frac = 0;
  while (x < 3 * App.width) {
    for (int h = 0; h < App.view_num;) {
      const int column = ViewOfBand(h) * pictureColumns + x;
      const bool blend = boundary && App.aa;
      for (int r = 0; r < groups; ++r) {
        const int c = ReadPixelOf(kWorkSlot, column + 3 * r, 3 * r);
        const int out = blend ? BlendColor(c, previous[r], frac) : c;
        previous[r] = c;
        SelectIfExists(kResultSlot);
        PutSubpixelDiagonal(first_diagonal + x + 3 * r, out, r);
      }
      ++x;
      boundary = false;
      if (x >= TruncatedColumn(t)) {
        ++h;
        boundary = true;
        frac = t - std::trunc(t);
        t += App.dt;
      }
    }
  }
  if (ImageSlotTable[kResultSlot].inUse) GUV_ShowImage(kResultSlot);
}

namespace {

// A band covering columns a ... e - 1 takes its source columns in reverse (column x takes
// a + e - x); at the next band's first column e, aa_map holds a, where the ending band's
// reversed sequence would go on.
void WalkMirroredBands() {
  const double dt = App.dt;
  double t = dt;
  int k = 0;
  int s = TruncatedColumn(dt);
  for (int i = 0; i < App.width; ++i) {
    Maps.point_map[i] = s;
    Maps.pos_map[i] = k;
    --s;
    if (std::trunc(t) == i + 1) {
      Maps.th_flg_map[i + 1] = 1;
      Maps.aa_map[i + 1] = s;
      Maps.aa_pos_map[i + 1] = k;
      Maps.frac[i + 1] = t - std::trunc(t);
      t += dt;
      s = TruncatedColumn(t);
      if (++k == App.view_num) k = 0;
    }
  }
}

}  // namespace

void RenderPrint() {
  App.dt = App.pitch / App.view_num;
  for (int i = 0; i < App.width; ++i) Maps.th_flg_map[i] = 0;
  WalkMirroredBands();
  const int width = App.width;
  for (int y = 0; y < App.height - 1; ++y) {
    for (int x = 0; x < width; ++x) {
      SelectIfExists(kWorkSlot);
      const int first = width * ViewOfBand(Maps.pos_map[x]) + Maps.point_map[x];
      int colour = GUV_GetPixel(first, y);
      if (Maps.th_flg_map[x] != 0 && App.aa) {
        const int second = width * ViewOfBand(Maps.aa_pos_map[x]) + Maps.aa_map[x];
        colour = BlendColor(colour, GUV_GetPixel(second, y), Maps.frac[x]);
      }
      SelectIfExists(kResultSlot);
      GUV_SetPixel(x, y, colour);
    }
  }
  if (ImageSlotTable[kResultSlot].inUse) GUV_ShowImage(kResultSlot);
}

}  // namespace per_pixel
