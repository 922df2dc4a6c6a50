#include "interlace_maps.h"

#include <climits>
#include <cmath>

InterlaceMaps Maps;
WeightTable Weights;

int TruncatedColumn(double threshold) {
  const double column = std::trunc(threshold);
  if (!(column > INT_MIN)) return INT_MIN;
  return column < INT_MAX ? static_cast<int>(column) : INT_MAX;
}
