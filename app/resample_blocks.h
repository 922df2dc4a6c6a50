// The bilinear and bicubic kernels' rows eight destination pixels at a time, on machines with
// AVX-512: each lane of a vector does one pixel's operations on the same doubles in the same
// order as the kernel's per-pixel form, so that the bytes are the same. A block reads its
// source pixels from planar rows with one vector load and a permutation per tap where the
// block's pixels lie within eight source columns (a magnified row), with a gather otherwise.
#pragma once

#include <cstdint>
#include <vector>

#include "app/source_rows.h"

constexpr int kBlockWidth = 8;

// Where the pixels of a block of eight columns read a padded row, for each of Taps taps:
// base + index[tap][lane]. Lanes past the row's end read base with a weight of 0.
template <int Taps>
struct alignas(64) ColumnBlock {
  std::int64_t index[Taps][kBlockWidth];
  int base;
  bool near;  // every index below kBlockWidth
};

// A column's padded source indexes, one per tap, and its weights' inputs, as the kernels
// compute them per column: arrays padded to whole blocks.
template <int Taps>
struct BlockColumns {
  std::vector<ColumnBlock<Taps>> blocks;
  std::vector<double> inputs[Taps];
};

// Blocks for `count` columns whose column x reads padded index at(x, tap).
template <int Taps, typename At>
std::vector<ColumnBlock<Taps>> BlocksOf(int count, At&& at) {
  std::vector<ColumnBlock<Taps>> blocks(static_cast<std::size_t>(count + kBlockWidth - 1) /
                                        kBlockWidth);
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const int first = static_cast<int>(b) * kBlockWidth;
    const int lanes = count - first < kBlockWidth ? count - first : kBlockWidth;
    int lo = at(first, 0), hi = lo;
    for (int lane = 0; lane < lanes; ++lane) {
      for (int tap = 0; tap < Taps; ++tap) {
        const int i = at(first + lane, tap);
        lo = i < lo ? i : lo;
        hi = i > hi ? i : hi;
      }
    }
    ColumnBlock<Taps>& block = blocks[b];
    block.base = lo;
    block.near = hi - lo < kBlockWidth;
    for (int tap = 0; tap < Taps; ++tap) {
      for (int lane = 0; lane < kBlockWidth; ++lane) {
        block.index[tap][lane] = lane < lanes ? at(first + lane, tap) - lo : 0;
      }
    }
  }
  return blocks;
}

// Destination rows that read the same source rows, at most kRowRun of them: row r's pixels
// into out[r], the first `count` of each (as many as the columns or fewer).
constexpr int kRowRun = 4;
// The linear kernels' rows from source rows top and bottom, row r at fy[r]; the columns' inputs
// are fx and 1 - fx.
void BilinearBlockRows(const BlockColumns<2>& columns, PlanarRow top, PlanarRow bottom, int rows,
                       const double* fy, std::uint32_t* const* out, int count);
void Bilinear01BlockRows(const BlockColumns<2>& columns, PlanarRow top, PlanarRow bottom, int rows,
                         const double* fy, std::uint32_t* const* out, int count);
void Bilinear02BlockRows(const BlockColumns<2>& columns, PlanarRow top, PlanarRow bottom, int rows,
                         const double* fy, std::uint32_t* const* out, int count);
// The bicubic kernel's rows from the four source rows `lines`, row r with the row weights
// rowWeights[r]; the columns' inputs are the four column weights.
void BicubicBlockRows(const BlockColumns<4>& columns, const PlanarRow lines[4], int rows,
                      const double (*rowWeights)[4], std::uint32_t* const* out, int count);
