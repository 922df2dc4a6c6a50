// The part of a walk that lies inside an image, found without walking: the drawing calls
// accept any int coordinates, and a walk along the whole int range would take minutes.
#pragma once

#include <algorithm>
#include <cstdint>

namespace imaging {

struct StepRange {
  std::int64_t first, last;  // empty when first > last
};

// The steps k in 0..length of a run from `from` with direction `step` (1 or -1) whose
// coordinate from + step * k lies inside [0, extent).
inline StepRange StepsInside(std::int64_t from, int step, std::int64_t length, int extent) {
  const std::int64_t lo = step > 0 ? -from : from - (extent - 1);
  const std::int64_t hi = step > 0 ? extent - 1 - from : from;
  return {std::max<std::int64_t>(0, lo), std::min(length, hi)};
}

}  // namespace imaging
