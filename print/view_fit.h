// How a view is fitted to the print area, and the taps that resample it along one axis.
//
// A view of sw x sh pixels is scaled by (sx, sy) and centred on the area of W x H pixels:
// cover scales by the larger of W/sw and H/sh (the area is filled, the excess cropped evenly),
// contain by the smaller (bands of the background colour beside it), stretch by each. The
// centre of output pixel x samples the source at (x + 1/2 - offset) / scale - 1/2; pixels whose
// centre falls outside the scaled view show the background. Taps reaching past the source's
// edge repeat its edge pixel.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "print/print_kernels.h"

namespace print {

enum class FitMode { kCover, kContain, kStretch };

std::optional<FitMode> ParseFitMode(std::string_view name);
std::string_view FitModeName(FitMode mode);

struct AxisFit {
  double scale;   // output pixels per source pixel
  double offset;  // output position of the source's leading edge
};

struct ViewFit {
  AxisFit x, y;
};

ViewFit FitView(FitMode mode, int sourceWidth, int sourceHeight, int width, int height);

// The taps of `count` output positions along one axis: output i reads `taps` source pixels
// from first[i] with weights[i * taps ...] (they add up to 1), or shows the background where
// inside[i] is 0.
struct AxisTaps {
  int taps = 0;
  std::vector<int> first;
  std::vector<float> weights;
  std::vector<unsigned char> inside;
};

AxisTaps TapsAlong(const PrintKernel& kernel, const AxisFit& fit, int sourceCount, int count);

}  // namespace print
