#include "app/window_sizes.h"

#include <cstdint>
#include <string>

#include "app/image_access.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "platform/gdi/objects.h"

namespace {

// The zoom a window is made with: its present one when it exists, as a resize keeps it.
int ZoomOf(int slot, int creationZoom) {
  const ImageSlot& image = ImageSlotTable[slot];
  return image.inUse ? image.zoom : creationZoom;
}

std::string Size(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// Why window `slot` (named `what`) cannot be made width x height; empty when it can.
std::string WhyNot(const char* what, int slot, int width, int height, int creationZoom) {
  if (static_cast<std::int64_t>(width) * height > platform::gdi::kMaxBitmapPixels) {
    return std::string(what) + " would be " + Size(width, height) + " pixels, more than " +
           std::to_string(platform::gdi::kMaxBitmapPixels) + " in one image";
  }
  FittedZoom fitted;
  if (!FitDisplayZoom(width, height, ZoomOf(slot, creationZoom), GetWindowLimits(kLimitScreen),
                      &fitted)) {
    return std::string(what) + " would be " + Size(width, height) +
           " pixels, a shape no window can show";
  }
  return {};
}

constexpr int kImageZoom = 100;
constexpr int kMapZoom = 10;

}  // namespace

std::string WhyWindowsCannotBeMade(int width, int height, int picNum, int scale) {
  const std::int64_t workWidth = std::int64_t{scale} * picNum * width;
  if (workWidth > INT32_MAX) return "the work image would be wider than an image can be";
  std::string why =
      WhyNot("the work image", kWorkSlot, static_cast<int>(workWidth), height, kImageZoom);
  if (why.empty()) why = WhyNot("the result", kResultSlot, width, height, kImageZoom);
  if (why.empty()) {
    why = WhyNot("the maps", kPosMapSlot, scale * width, height / scale, kMapZoom);
  }
  return why;
}
