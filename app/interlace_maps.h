// The position maps shared by the BETA and PRINT renders. They live for the whole process and
// keep what a build does not overwrite.
#pragma once

#include <vector>

#include "app/parameter_limits.h"

// Six times the largest width: a BETA build touches 3 width + height + 1 entries.
constexpr int kMapCapacity = 6 * kMaxWidth;
static_assert(3 * kMaxWidth + kMaxHeight + 1 <= kMapCapacity);

struct InterlaceMaps {
  int pos_map[kMapCapacity];     // band index modulo view_num
  int point_map[kMapCapacity];   // source column
  int th_flg_map[kMapCapacity];  // non-zero at a band start
  int aa_map[kMapCapacity];      // source column of the second sample
  int aa_pos_map[kMapCapacity];  // band index of the band that ends
  double frac[kMapCapacity];     // the part of a band start still covered by the ending band
};

extern InterlaceMaps Maps;

// BETA's per-diagonal blend weights, (height / 3) rows of 3 width, made by each build.
struct WeightTable {
  int rowLength = 0;
  std::vector<double> weights;
  // 0 where the last build did not reach.
  double At(int r, int x) const {
    const std::size_t at = static_cast<std::size_t>(r) * rowLength + x;
    return x < rowLength && at < weights.size() ? weights[at] : 0.0;
  }
};

extern WeightTable Weights;

// The truncation of a band threshold as a column. A threshold that is not a number or lies far
// beyond every column becomes +-kFarColumn, which stays beyond them through the walks' counting
// and offsets without leaving the int range.
constexpr int kFarColumn = 1 << 30;
int TruncatedColumn(double threshold);
