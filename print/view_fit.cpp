/*
 * Works out where a view lands on the print area and which source pixels feed each output pixel.
 * FitView reduces a mode and the sizes to a scale and an offset per axis. TapsAlong takes one such
 * axis and tabulates, for each output position, a first source index, a fixed number of weights
 * and an inside flag, so x and y are tabulated by separate calls.
 */
#include "print/view_fit.h"

#include <algorithm>
#include <cmath>

namespace print {

namespace {

constexpr struct {
  std::string_view name;
  FitMode mode;
} kFitModes[] = {
    {"cover", FitMode::kCover}, {"contain", FitMode::kContain}, {"stretch", FitMode::kStretch}};

// The offset is negative when the scaled source is larger than the area: 200 pixels at scale 1 on
// 100 give -50, so 50 are cropped on both sides.
AxisFit Centred(double scale, int sourceCount, int count) {
  return {scale, (count - sourceCount * scale) / 2};
}

}  // namespace

std::optional<FitMode> ParseFitMode(std::string_view name) {
  for (const auto& entry : kFitModes)
    if (entry.name == name) return entry.mode;
  return std::nullopt;
}

std::string_view FitModeName(FitMode mode) {
  for (const auto& entry : kFitModes)
    if (entry.mode == mode) return entry.name;
  return "cover";
}

ViewFit FitView(FitMode mode, int sourceWidth, int sourceHeight, int width, int height) {
  const double sx = static_cast<double>(width) / sourceWidth;
  const double sy = static_cast<double>(height) / sourceHeight;
  if (mode == FitMode::kStretch) return {{sx, 0}, {sy, 0}};
  const double scale = mode == FitMode::kCover ? std::max(sx, sy) : std::min(sx, sy);
  return {Centred(scale, sourceWidth, width), Centred(scale, sourceHeight, height)};
}

AxisTaps TapsAlong(const PrintKernel& kernel, const AxisFit& fit, int sourceCount, int count) {
  // Reducing widens the kernel (in source pixels) by the reduction; Nearest stays a point.
  const double stretch = kernel.support > 0.5 ? std::max(1.0, 1 / fit.scale) : 1.0;
  const double reach = kernel.support * stretch;
  AxisTaps axis;
  // The same count serves all positions, so the weights form a plain table. Capping it at
  // sourceCount keeps the upper limit for first, sourceCount - taps, from going negative.
  axis.taps = std::min(sourceCount, static_cast<int>(std::ceil(2 * reach)) + 1);
  axis.first.resize(static_cast<std::size_t>(count));
  axis.inside.resize(static_cast<std::size_t>(count));
  axis.weights.assign(static_cast<std::size_t>(count) * axis.taps, 0.0f);
  std::vector<double> raw(static_cast<std::size_t>(axis.taps));
  for (int i = 0; i < count; ++i) {
    const double centre = i + 0.5;
    const double end = fit.offset + sourceCount * fit.scale;
    axis.inside[i] = centre >= fit.offset && centre < end;
    // At scale 0.5 and offset 0, output pixel 0 samples at 0.5 / 0.5 - 0.5 = 0.5, midway between
    // source pixels 0 and 1.
    const double source = (centre - fit.offset) / fit.scale - 0.5;
    // The window of source pixels within reach, kept inside the source; taps beyond the
    // edges fold onto the edge pixel.
    const int lowest = static_cast<int>(std::floor(source - reach)) + 1;
    const int first =
        std::clamp(kernel.support > 0.5 ? lowest : static_cast<int>(std::lround(source)), 0,
                   sourceCount - axis.taps);
    axis.first[i] = first;
    std::fill(raw.begin(), raw.end(), 0.0);
    double total = 0;
    if (kernel.support <= 0.5) {
      const int nearest =
          std::clamp(static_cast<int>(std::floor(source + 0.5)), 0, sourceCount - 1);
      raw[static_cast<std::size_t>(nearest - first)] = 1;
      total = 1;
    } else {
      // With source 0 and reach 2, j runs from -1 to 3 and the weight of -1 is added to pixel 0.
      for (int j = lowest; j < lowest + static_cast<int>(std::ceil(2 * reach)) + 1; ++j) {
        const double w = kernel.weight(std::fabs(j - source) / stretch);
        if (w == 0) continue;
        const int at = std::clamp(j, 0, sourceCount - 1) - first;
        if (at < 0 || at >= axis.taps) continue;
        raw[static_cast<std::size_t>(at)] += w;
        total += w;
      }
    }
    // No weight was found, so the nearest pixel gets all of it and the division below stays
    // defined.
    if (total == 0) {
      raw[static_cast<std::size_t>(
          std::clamp(static_cast<int>(std::lround(source)), 0, sourceCount - 1) - first)] = 1;
      total = 1;
    }
    // Dividing by the total makes the weights add up to 1, so a flat colour keeps its value.
    for (int t = 0; t < axis.taps; ++t)
      axis.weights[static_cast<std::size_t>(i) * axis.taps + t] =
          static_cast<float>(raw[t] / total);
  }
  return axis;
}

}  // namespace print
