// The frame the kernels share: every destination pixel is computed with the source selected
// and written with the work image selected, and each row ends with the progress counter.
#pragma once

#include "image_access.h"

// Overwrites the progress counter's line with "row/height".
void PrintResampleProgress(int row, int height);

template <typename Kernel>
void ResampleRows(int width, int height, Kernel&& colour_at) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      SelectIfExists(kSourceSlot);
      const int colour = colour_at(x, y);
      SelectIfExists(kWorkSlot);
      GUV_SetPixel(x, y, colour);
    }
    PrintResampleProgress(y, height);
  }
}
