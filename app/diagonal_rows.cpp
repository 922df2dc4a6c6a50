#include "app/diagonal_rows.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>

#include "app/image_access.h"
#include "app/slot_rows.h"
#include "app/wide_rows.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// Pixels from j on of the row whose pixel j takes channel c from diagonals[3j + c].
void RowOfDiagonals(const int* diagonals, std::uint32_t* out, int j, int count) {
  for (; j < count; ++j) {
    const int* d = diagonals + 3 * j;
    out[j] = (d[0] & kRed) | (d[1] & kGreen) | (d[2] & kBlue);
  }
}

// The lanes of 48 diagonals (three vectors) that channel `offset` of sixteen pixels takes: from
// the first two vectors, then those of the third in their place.
struct ChannelPick {
  __m512i firstTwo, withThird;
};

[[gnu::target("avx512f")]] ChannelPick PickOf(int offset) {
  alignas(64) int firstTwo[16], withThird[16];
  for (int i = 0; i < 16; ++i) {
    const int p = 3 * i + offset;
    firstTwo[i] = p & 31;
    withThird[i] = p < 32 ? i : 16 + (p - 32);
  }
  return {_mm512_load_si512(firstTwo), _mm512_load_si512(withThird)};
}

// The same sixteen pixels at a time.
[[gnu::target("avx512f")]] void RowOfDiagonalsWide(const int* diagonals, std::uint32_t* out,
                                                   int count) {
  static const ChannelPick picks[3] = {PickOf(0), PickOf(1), PickOf(2)};
  const __m512i masks[3] = {_mm512_set1_epi32(kRed), _mm512_set1_epi32(kGreen),
                            _mm512_set1_epi32(kBlue)};
  int j = 0;
  for (; j + 16 <= count; j += 16) {
    const int* d = diagonals + 3 * j;
    const __m512i a = _mm512_loadu_si512(d), b = _mm512_loadu_si512(d + 16),
                  c = _mm512_loadu_si512(d + 32);
    __m512i pixels = _mm512_setzero_si512();
    for (int channel = 0; channel < 3; ++channel) {
      const ChannelPick& pick = picks[channel];
      const __m512i lanes = _mm512_permutex2var_epi32(
          _mm512_permutex2var_epi32(a, pick.firstTwo, b), pick.withThird, c);
      pixels = _mm512_or_si512(pixels, _mm512_and_si512(lanes, masks[channel]));
    }
    _mm512_storeu_si512(out + j, pixels);
  }
  RowOfDiagonals(diagonals, out, j, count);
}

}  // namespace

void WriteDiagonalRows(const DiagonalLine& line, int r, int width) {
  const bool wide = WideRowsAvailable();
  const ImageSlot& result = ImageSlotTable[kResultSlot];
  const int* diagonal = line.colours.data() + 2;
  const int count = std::min(width, result.width);
  for (int k = 0; k < 3 && 3 * r + k < result.height; ++k) {
    std::uint32_t* out = WordRow(kResultSlot, 3 * r + k);
    if (wide) {
      RowOfDiagonalsWide(diagonal - k, out, count);
    } else {
      RowOfDiagonals(diagonal - k, out, 0, count);
    }
  }
}
