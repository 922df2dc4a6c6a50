// The renders' and kernels' way to the image slots: a window is selected only when it exists,
// so that a missing window leaves the current image as it was.
#pragma once

#include "guvkit.h"

inline void SelectIfExists(int slot) {
  if (ImageSlotTable[slot].inUse) GUV_SelectImage(slot);
}

inline int ReadPixelOf(int slot, int x, int y) {
  SelectIfExists(slot);
  return GUV_GetPixel(x, y);
}

// The image windows of the program.
constexpr int kSourceSlot = 0;
constexpr int kWorkSlot = 1;
constexpr int kResultSlot = 2;
constexpr int kPosMapSlot = 3;
constexpr int kPointMapSlot = 4;
constexpr int kBoundaryMapSlot = 5;
constexpr int kSecondColumnMapSlot = 6;
constexpr int kSecondPosMapSlot = 7;
