// Plain pixel types that the graphics layer and the display backends both speak.
#pragma once

#include <cstdint>

namespace platform {

// A read-only view of a window surface's pixels: 0x00RRGGBB, top-down, `stride` in pixels.
struct PixelView {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

}  // namespace platform
