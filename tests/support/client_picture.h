// What a window's client area shows, cut out of the capture of its whole outer surface.
#pragma once

#include <cstddef>

#include "platform/window/inspect.h"
#include "tests/support/picture.h"

inline Picture CaptureClient(platform::HWND window) {
  platform::inspect::WindowInfo info;
  platform::inspect::Describe(window, &info);
  const platform::inspect::Capture outer = platform::inspect::CaptureWindow(window);
  Picture picture;
  picture.width = info.client.right - info.client.left;
  picture.height = info.client.bottom - info.client.top;
  const int dx = info.client.left - info.rect.left;
  const int dy = info.client.top - info.rect.top;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      picture.pixels.push_back(
          outer.pixels[static_cast<std::size_t>(y + dy) * outer.width + x + dx]);
    }
  }
  return picture;
}
