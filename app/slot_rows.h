// The program's windows as rows of words, for the loops that would otherwise select a window
// and check the position for every pixel, and what those per-pixel calls leave behind.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "guvkit.h"

// Whether `slot` holds a 32-bit image at least width x height.
inline bool HoldsWords(int slot, int width, int height) {
  const ImageSlot& image = ImageSlotTable[slot];
  return image.inUse && image.depth == 32 && image.width >= width && image.height >= height;
}

inline std::uint32_t* WordRow(int slot, int y) {
  return guvkit_detail::PixelWord(slot, 0, y);
}

// Selects each of `slots` that exists, in order, `rounds` times: the current image and the
// selection stack end as a loop that selected them for every pixel leaves them.
void RepeatSelections(std::initializer_list<int> slots, int rounds);
