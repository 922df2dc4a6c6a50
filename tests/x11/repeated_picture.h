// A picture as a screen at a whole-number scale shows it: every pixel a square of
// `factor` x `factor` pixels.
#pragma once

#include <cstddef>

#include "tests/support/picture.h"

namespace x11test {

inline Picture Repeated(const Picture& picture, int factor) {
  Picture repeated{picture.width * factor, picture.height * factor, {}};
  repeated.pixels.resize(static_cast<std::size_t>(repeated.width) * repeated.height);
  for (int y = 0; y < repeated.height; ++y)
    for (int x = 0; x < repeated.width; ++x)
      repeated.pixels[static_cast<std::size_t>(y) * repeated.width + x] =
          picture.At(x / factor, y / factor);
  return repeated;
}

}  // namespace x11test
