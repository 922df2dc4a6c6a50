// Window limits from the system metrics, and the fitting of a requested zoom into them.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "imagewindow/image_slots.h"

using namespace platform;

WindowLimits GetWindowLimits(int limitMode) {
  const int screenW = GetSystemMetrics(SM_CXSCREEN);
  const int screenH = GetSystemMetrics(SM_CYSCREEN);
  if (limitMode == kLimitFree) return {1, 1, 2 * screenW, 2 * screenH};
  const int frame = GetSystemMetrics(SM_CXFRAME);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  // The height subtracts the horizontal frame metric, as the window layout has always done.
  return {GetSystemMetrics(SM_CXMIN) - 2 * frame, GetSystemMetrics(SM_CYMIN) - 2 * frame - caption,
          screenW, screenH - caption};
}

namespace {

// 100 * X / size truncated, where X is the display extent size * zoom / 100 (a real number)
// clamped to 1..max. Worked in integers: unclamped, 100 * X / size is the zoom itself, which
// floating point would land just below for sizes such as 30 at 444 %.
std::int64_t AxisZoom(int size, int zoom, int max) {
  const std::int64_t hundredfoldExtent = static_cast<std::int64_t>(size) * zoom;
  const std::int64_t hundredfoldMax = 100 * static_cast<std::int64_t>(max);
  if (hundredfoldExtent > hundredfoldMax) return hundredfoldMax / size;
  if (hundredfoldExtent < 100) return 100 / size;
  return zoom;
}

// zoom * size / 100, held at INT_MAX so that a huge image cannot wrap into the limits.
int Scaled(int zoom, int size) {
  const std::int64_t extent = static_cast<std::int64_t>(zoom) * size / 100;
  return static_cast<int>(std::min<std::int64_t>(extent, INT_MAX));
}

int CeilPercent(int extent, int size) {
  return static_cast<int>((100 * static_cast<std::int64_t>(extent) + size - 1) / size);
}

}  // namespace

bool FitDisplayZoom(int width, int height, int requestedZoom, const WindowLimits& limits,
                    FittedZoom* fitted) {
  int zoom = static_cast<int>(std::min(AxisZoom(width, requestedZoom, limits.maxWidth),
                                       AxisZoom(height, requestedZoom, limits.maxHeight)));
  int w = Scaled(zoom, width);
  int h = Scaled(zoom, height);
  if (w < limits.minWidth || h < limits.minHeight) {
    zoom = std::max(CeilPercent(limits.minWidth, width), CeilPercent(limits.minHeight, height));
    w = Scaled(zoom, width);
    h = Scaled(zoom, height);
    if (w > limits.maxWidth || h > limits.maxHeight) return false;
  }
  *fitted = {zoom, w, h};
  return true;
}
