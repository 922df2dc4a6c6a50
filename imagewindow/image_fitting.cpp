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

// The display extent (size * zoom / 100, a real number) clamped to 1..max.
double ClampedExtent(int size, int zoom, int max) {
  const double extent = static_cast<double>(static_cast<std::int64_t>(size) * zoom) / 100.0;
  const double limited = std::min(static_cast<double>(max), extent);
  return limited < 1.0 ? 1.0 : limited;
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
  const double x = ClampedExtent(width, requestedZoom, limits.maxWidth);
  const double y = ClampedExtent(height, requestedZoom, limits.maxHeight);
  int zoom = static_cast<int>(std::min(100.0 * x / width, 100.0 * y / height));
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
