/*
 * Holds the shared maps and weights and makes thresholds into columns.
 */
#include "app/interlace_maps.h"

#include <cmath>

InterlaceMaps Maps;
WeightTable Weights;

int TruncatedColumn(double threshold) {
  const double column = std::trunc(threshold);
  // Written negated so that NaN, which fails every comparison, returns here before the cast.
  if (!(column > -kFarColumn)) return -kFarColumn;
  return column < kFarColumn ? static_cast<int>(column) : kFarColumn;
}
