#include "app/resample_kernels.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/image_access.h"
#include "app/resample_blocks.h"
#include "app/resample_frame.h"
#include "app/slot_rows.h"
#include "app/source_rows.h"
#include "app/wide_rows.h"
#include "guvkit.h"

// Every output pixel keeps the arithmetic of one sample at its position: the same operations on
// the same doubles in the same order, so that the bytes are those of the sample. What depends
// on the column alone (source columns, fractions, weights) is computed once per column, what
// depends on the row once per row, and a pixel's three channels go through the lanes of one
// vector, each lane doing what the scalar code did for its channel.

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

// A bicubic sample of the current image. One sum per channel in its own variable, so that the
// compiler keeps the three in registers.
int BicubicSample(const CubicTaps& tx, const CubicTaps& ty) {
  double red = 0, green = 0, blue = 0;
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      const int p = GUV_GetPixel(tx.first + i, ty.first + j);
      const double w = tx.weights[i] * ty.weights[j];
      red += w * Channel(p, 16);
      green += w * Channel(p, 8);
      blue += w * Channel(p, 0);
    }
  }
  return Pack(RoundAndClamp(red), RoundAndClamp(green), RoundAndClamp(blue));
}

// The three channel lanes as (red << 16) + (green << 8) + blue, each lane truncated to an int
// first; lo and hi bound every lane.
typedef int IntLanes __attribute__((vector_size(16)));

inline int PackTruncated(const ChannelLanes& lanes, int lo, int hi) {
  IntLanes channels = __builtin_convertvector(lanes, IntLanes);
  channels = channels < lo ? lo : channels;
  channels = channels > hi ? hi : channels;
  const IntLanes shifted = channels << IntLanes{16, 8, 0, 0};
  return shifted[0] + shifted[1] + shifted[2];
}

// floor(v + 0.5) clamped to 0 ... 255 per lane. Truncating instead of flooring changes only
// values in (-1, 0), which the clamp takes to 0 either way.
inline std::uint32_t RoundAndClampLanes(const ChannelLanes& lanes) {
  return static_cast<std::uint32_t>(PackTruncated(lanes + 0.5, 0, 255));
}

// A source position along one axis for a column or a row, in padded-row indexes.
struct LinearTap {
  int at, next;  // the pixel at or before the position, and the one after it (or the edge)
  double f;      // the position's fraction past `at`
};

// x·step for k = 0 ... count - 1; the pixel after is the next one, black beyond the image.
std::vector<LinearTap> LinearTapsAlong(int count, double step, int size) {
  std::vector<LinearTap> taps(static_cast<std::size_t>(std::max(count, 0)));
  for (int k = 0; k < count; ++k) {
    const double position = k * step;
    const double whole = std::floor(position);
    const int i = static_cast<int>(whole);
    taps[static_cast<std::size_t>(k)] = {PaddedColumn(i, size), PaddedColumn(i + 1, size),
                                         position - whole};
  }
  return taps;
}

std::vector<CubicTaps> CubicTapsAlong(int count, double step) {
  std::vector<CubicTaps> taps(static_cast<std::size_t>(std::max(count, 0)));
  for (int k = 0; k < count; ++k) taps[static_cast<std::size_t>(k)] = CubicTapsAt(k * step);
  return taps;
}

// The padded indexes of a bicubic column's four pixels: each inside, or a black end.
struct CubicColumns {
  int at[4];
};

std::vector<CubicColumns> CubicColumnsOf(const std::vector<CubicTaps>& taps, int size) {
  std::vector<CubicColumns> columns(taps.size());
  for (std::size_t k = 0; k < taps.size(); ++k) {
    for (int i = 0; i < 4; ++i) columns[k].at[i] = PaddedColumn(taps[k].first + i, size);
  }
  return columns;
}

double StepOf(int source, int destination) {
  return static_cast<double>(source) / destination;
}

// Per-column inputs padded with zeros to whole blocks.
std::vector<double> BlockInputs(std::size_t count, auto&& input) {
  std::vector<double> inputs((count + kBlockWidth - 1) / kBlockWidth * kBlockWidth, 0.0);
  for (std::size_t x = 0; x < count; ++x) inputs[x] = input(x);
  return inputs;
}

// The blocks of the linear kernels' columns, with fx and 1 - fx.
BlockColumns<2> LinearBlockColumns(const std::vector<LinearTap>& taps) {
  BlockColumns<2> columns;
  columns.blocks = BlocksOf<2>(static_cast<int>(taps.size()), [&](int x, int tap) {
    const LinearTap& t = taps[static_cast<std::size_t>(x)];
    return tap == 0 ? t.at : t.next;
  });
  columns.inputs[0] = BlockInputs(taps.size(), [&](std::size_t x) { return taps[x].f; });
  columns.inputs[1] = BlockInputs(taps.size(), [&](std::size_t x) { return 1 - taps[x].f; });
  return columns;
}

BlockColumns<4> CubicBlockColumns(const std::vector<CubicTaps>& taps,
                                  const std::vector<CubicColumns>& at) {
  BlockColumns<4> columns;
  columns.blocks = BlocksOf<4>(static_cast<int>(at.size()), [&](int x, int tap) {
    return at[static_cast<std::size_t>(x)].at[tap];
  });
  for (int i = 0; i < 4; ++i) {
    columns.inputs[i] = BlockInputs(taps.size(), [&](std::size_t x) { return taps[x].weights[i]; });
  }
  return columns;
}

// The rows' loops are built twice, for AVX2 as well (where the vector of lanes is one
// register), and the machine's form is chosen at the first call. Each loop is inlined into
// both, so that the same source gives both forms.
#define KERNEL_ROW [[gnu::always_inline]] inline

template <auto Row, typename... Arguments>
[[gnu::target("avx2")]] void RowWithAvx2(Arguments... arguments) {
  Row(arguments...);
}

template <auto Row, typename... Arguments>
void RunRow(Arguments... arguments) {
  static const bool has_avx2 = __builtin_cpu_supports("avx2");
  if (has_avx2) {
    RowWithAvx2<Row>(arguments...);
  } else {
    Row(arguments...);
  }
}

KERNEL_ROW void BilinearRow(const LinearTap* columns, const PixelLanes* top,
                            const PixelLanes* bottom, double fy, std::uint32_t* out, int count) {
  for (int x = 0; x < count; ++x) {
    const LinearTap& c = columns[x];
    const double fx = c.f;
    const ChannelLanes value = (1 - fy) * (1 - fx) * top[c.at].v + (1 - fy) * fx * top[c.next].v +
                               fy * (1 - fx) * bottom[c.at].v + fy * fx * bottom[c.next].v;
    out[x] = RoundAndClampLanes(value);
  }
}

KERNEL_ROW void BicubicRow(const CubicTaps* columnTaps, const CubicColumns* columns,
                           const CubicTaps& ty, const PixelLanes* const lines[4],
                           std::uint32_t* out, int count) {
  for (int x = 0; x < count; ++x) {
    const CubicTaps& tx = columnTaps[x];
    const CubicColumns& at = columns[x];
    ChannelLanes sum = {0, 0, 0, 0};
    for (int j = 0; j < 4; ++j) {
      for (int i = 0; i < 4; ++i) sum += tx.weights[i] * ty.weights[j] * lines[j][at.at[i]].v;
    }
    out[x] = RoundAndClampLanes(sum);
  }
}

KERNEL_ROW void Bilinear01Row(const LinearTap* columns, const PixelLanes* top,
                              const PixelLanes* bottom, double fy, std::uint32_t* out, int count) {
  for (int x = 0; x < count; ++x) {
    const LinearTap& c = columns[x];
    const double fx = c.f;
    const ChannelLanes& p00 = top[c.at].v;
    const ChannelLanes& p10 = top[c.next].v;
    const ChannelLanes& p01 = bottom[c.at].v;
    const ChannelLanes& p11 = bottom[c.next].v;
    const ChannelLanes value =
        p00 + fx * (p10 - p00) + fy * (p01 - p00) + fx * fy * (p00 - p10 - p01 + p11);
    out[x] = static_cast<std::uint32_t>(PackTruncated(value, INT_MIN, INT_MAX));
  }
}

KERNEL_ROW void Bilinear02Row(const LinearTap* columns, const PixelLanes* top,
                              const PixelLanes* bottom, double fy, std::uint32_t* out, int count) {
  for (int x = 0; x < count; ++x) {
    const LinearTap& c = columns[x];
    const double fx = c.f;
    const ChannelLanes value = ((1 - fx) * top[c.at].v + fx * top[c.next].v) * (1 - fy) +
                               ((1 - fx) * bottom[c.at].v + fx * bottom[c.next].v) * fy;
    out[x] = static_cast<std::uint32_t>(PackTruncated(value + 0.5, INT_MIN, 255));
  }
}

#undef KERNEL_ROW

// A linear kernel's columns in the form this machine runs them.
struct LinearColumns {
  std::vector<LinearTap> taps;
  bool blocks;
  BlockColumns<2> blockColumns;
};

LinearColumns LinearColumnsOf(std::vector<LinearTap> taps) {
  const bool blocks = WideRowsAvailable();
  BlockColumns<2> blockColumns = blocks ? LinearBlockColumns(taps) : BlockColumns<2>{};
  return {std::move(taps), blocks, std::move(blockColumns)};
}

// Splits rows first ... last - 1 into runs of at most kRowRun rows with the same key(y), and
// calls run(first row, rows) for each.
void EachRun(int first, int last, auto&& key, auto&& run) {
  for (int y = first; y < last;) {
    const auto same = key(y);
    int rows = 1;
    while (rows < kRowRun && y + rows < last && key(y + rows) == same) ++rows;
    run(y, rows);
    y += rows;
  }
}

// Where a linear kernel's row y reads: its two source rows and its fraction between them.
struct LinearRowTaps {
  int top, bottom;
  double fy;
};

// A linear kernel whose row y reads rowAt(y): in runs of rows that read the same two source
// rows where the machine has the block rows, row by row in lanes otherwise.
template <auto BlockRows, auto LanesRow>
void ResampleLinear(const SourcePixels& source, int width, int height, const LinearColumns& columns,
                    auto&& rowAt) {
  if (columns.blocks) {
    ResampleRowRuns(source, width, height, 4,
                    [&](int first, int last, int count, SourceRows& rows) {
                      const auto key = [&](int y) {
                        const LinearRowTaps taps = rowAt(y);
                        return std::pair{taps.top, taps.bottom};
                      };
                      EachRun(first, last, key, [&](int y, int run) {
                        double fy[kRowRun];
                        std::uint32_t* out[kRowRun];
                        for (int r = 0; r < run; ++r) {
                          fy[r] = rowAt(y + r).fy;
                          out[r] = WordRow(kWorkSlot, y + r);
                        }
                        const LinearRowTaps taps = rowAt(y);
                        BlockRows(columns.blockColumns, rows.Planar(taps.top),
                                  rows.Planar(taps.bottom), run, fy, out, count);
                      });
                    });
    return;
  }
  ResampleRows(source, width, height, 4,
               [&](int y, std::uint32_t* out, int count, SourceRows& rows) {
                 const LinearRowTaps taps = rowAt(y);
                 RunRow<LanesRow>(columns.taps.data(), rows.Lanes(taps.top),
                                  rows.Lanes(taps.bottom), taps.fy, out, count);
               });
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

void ResampleNearest(int sourceWidth, int sourceHeight, int width, int height) {
  SourcePixels source;
  if (!ReadSourcePixels(kSourceSlot, &source)) return;
  const double sx = StepOf(sourceWidth, width);
  const double sy = StepOf(sourceHeight, height);
  // The columns grow with x, so those inside the source come first.
  std::vector<int> columns;
  for (int x = 0; x < width; ++x) {
    const int column = static_cast<int>(x * sx);
    if (column >= source.width) break;
    columns.push_back(column);
  }
  ResampleRows(source, width, height, 1,
               [&](int y, std::uint32_t* out, int count, SourceRows& rows) {
                 const std::uint32_t* row = rows.Words(static_cast<int>(y * sy));
                 const int inside = row ? std::min(count, static_cast<int>(columns.size())) : 0;
                 for (int x = 0; x < inside; ++x)
                   out[x] = row[columns[static_cast<std::size_t>(x)]];
                 std::fill(out + inside, out + count, 0);
               });
}

void ResampleBilinear(int sourceWidth, int sourceHeight, int width, int height) {
  SourcePixels source;
  if (!ReadSourcePixels(kSourceSlot, &source)) return;
  const LinearColumns columns =
      LinearColumnsOf(LinearTapsAlong(width, StepOf(sourceWidth, width), source.width));
  const double sy = StepOf(sourceHeight, height);
  ResampleLinear<BilinearBlockRows, BilinearRow>(source, width, height, columns, [&](int y) {
    const double position = y * sy;
    const double whole = std::floor(position);
    const int iy = static_cast<int>(whole);
    return LinearRowTaps{iy, iy + 1, position - whole};
  });
}

void ResampleBicubic(int sourceWidth, int sourceHeight, int width, int height) {
  SourcePixels source;
  if (!ReadSourcePixels(kSourceSlot, &source)) return;
  const std::vector<CubicTaps> columnTaps = CubicTapsAlong(width, StepOf(sourceWidth, width));
  const std::vector<CubicColumns> columns = CubicColumnsOf(columnTaps, source.width);
  const double sy = StepOf(sourceHeight, height);
  if (WideRowsAvailable()) {
    const BlockColumns<4> blockColumns = CubicBlockColumns(columnTaps, columns);
    ResampleRowRuns(source, width, height, 16,
                    [&](int first, int last, int count, SourceRows& rows) {
                      const auto top = [&](int y) { return CubicTapsAt(y * sy).first; };
                      EachRun(first, last, top, [&](int y, int run) {
                        double weights[kRowRun][4];
                        std::uint32_t* out[kRowRun];
                        for (int r = 0; r < run; ++r) {
                          const CubicTaps ty = CubicTapsAt((y + r) * sy);
                          std::copy(ty.weights, ty.weights + 4, weights[r]);
                          out[r] = WordRow(kWorkSlot, y + r);
                        }
                        PlanarRow lines[4];
                        for (int j = 0; j < 4; ++j) lines[j] = rows.Planar(top(y) + j);
                        BicubicBlockRows(blockColumns, lines, run, weights, out, count);
                      });
                    });
    return;
  }
  ResampleRows(source, width, height, 16,
               [&](int y, std::uint32_t* out, int count, SourceRows& rows) {
                 const CubicTaps ty = CubicTapsAt(y * sy);
                 const PixelLanes* lines[4];
                 for (int j = 0; j < 4; ++j) lines[j] = rows.Lanes(ty.first + j);
                 RunRow<BicubicRow>(columnTaps.data(), columns.data(), ty, lines, out, count);
               });
}

// The positions are running sums, so they drift from x * sx as the rounding errors add up.
void ResampleBilinear01(int sourceWidth, int sourceHeight, int width, int height) {
  SourcePixels source;
  if (!ReadSourcePixels(kSourceSlot, &source)) return;
  const double sx = StepOf(sourceWidth, width);
  const double sy = StepOf(sourceHeight, height);
  std::vector<LinearTap> taps(static_cast<std::size_t>(std::max(width, 0)));
  double xs = 0.0;
  for (int x = 0; x < width; ++x) {
    if (x > 0) xs += sx;
    const int ix = static_cast<int>(xs);
    taps[static_cast<std::size_t>(x)] = {PaddedColumn(ix, source.width),
                                         PaddedColumn(ix + 1, source.width), xs - ix};
  }
  const LinearColumns columns = LinearColumnsOf(std::move(taps));
  std::vector<double> rowPositions(static_cast<std::size_t>(std::max(height, 0)));
  double ys = 0.0;
  for (int y = 0; y < height; ++y) {
    if (y > 0) ys += sy;
    rowPositions[static_cast<std::size_t>(y)] = ys;
  }
  ResampleLinear<Bilinear01BlockRows, Bilinear01Row>(source, width, height, columns, [&](int y) {
    const double position = rowPositions[static_cast<std::size_t>(y)];
    const int iy = static_cast<int>(position);
    return LinearRowTaps{iy, iy + 1, position - iy};
  });
}

// The edge pixel is repeated instead of blending with black.
void ResampleBilinear02(int sourceWidth, int sourceHeight, int width, int height) {
  SourcePixels source;
  if (!ReadSourcePixels(kSourceSlot, &source)) return;
  const double sx = StepOf(sourceWidth, width);
  const double sy = StepOf(sourceHeight, height);
  std::vector<LinearTap> taps(static_cast<std::size_t>(std::max(width, 0)));
  for (int x = 0; x < width; ++x) {
    const double xs = x * sx;
    const int ix = static_cast<int>(xs);
    const int ix1 = ix + 1 < sourceWidth - 1 ? ix + 1 : sourceWidth - 1;
    taps[static_cast<std::size_t>(x)] = {PaddedColumn(ix, source.width),
                                         PaddedColumn(ix1, source.width), xs - ix};
  }
  const LinearColumns columns = LinearColumnsOf(std::move(taps));
  ResampleLinear<Bilinear02BlockRows, Bilinear02Row>(source, width, height, columns, [&](int y) {
    const double ys = y * sy;
    const int iy = static_cast<int>(ys);
    const int iy1 = iy + 1 < sourceHeight - 1 ? iy + 1 : sourceHeight - 1;
    return LinearRowTaps{iy, iy1, ys - iy};
  });
}
