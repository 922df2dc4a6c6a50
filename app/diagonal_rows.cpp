#include "diagonal_rows.h"

#include <algorithm>
#include <cstdint>

#include "image_access.h"
#include "slot_rows.h"

void WriteDiagonalRows(const DiagonalLine& line, int r, int width) {
  constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
  const ImageSlot& result = ImageSlotTable[kResultSlot];
  const int* diagonal = line.colours.data() + 2;
  const int count = std::min(width, result.width);
  for (int k = 0; k < 3 && 3 * r + k < result.height; ++k) {
    std::uint32_t* out = WordRow(kResultSlot, 3 * r + k);
    for (int j = 0; j < count; ++j) {
      const int* d = diagonal + 3 * j - k;
      out[j] = (d[0] & kRed) | (d[1] & kGreen) | (d[2] & kBlue);
    }
  }
}
