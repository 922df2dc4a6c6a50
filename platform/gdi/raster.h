// Raster operations on spans of one bitmap row: the ternary operations of BitBlt and PatBlt
// (pattern P, source S, destination D, combined bit by bit) and plain fills.
//
// Pixel values are in the destination's format: colour words for 32-bit bitmaps, indices for
// 8-bit ones (the operations work on indices bitwise, so DSTINVERT turns index i into 255 - i).
// On 32-bit bitmaps the operations act on red, green and blue; the reserved byte is left as
// it was (only SRCCOPY between 32-bit bitmaps copies whole words).
#pragma once

#include <cstdint>

#include "platform/gdi/objects.h"

namespace platform::gdi {

// The operation code: bits 16..23 of a ternary raster operation.
constexpr BYTE RopCode(DWORD rop) {
  return static_cast<BYTE>(rop >> 16);
}
constexpr bool RopUsesSource(BYTE code) {
  return ((code >> 2) ^ code) & 0x33;
}
constexpr bool RopUsesPattern(BYTE code) {
  return ((code >> 4) ^ code) & 0x0F;
}
constexpr bool RopUsesDestination(BYTE code) {
  return ((code >> 1) ^ code) & 0x55;
}

// Pixels x0 <= x < x1 of row y become code(pattern, source[x - x0], destination). `source`
// (destination format) may be null when the operation ignores it.
void RopSpan(Bitmap& bitmap, int y, int x0, int x1, BYTE code, std::uint32_t pattern,
             const BYTE* source);
void FillSpan(Bitmap& bitmap, int y, int x0, int x1, std::uint32_t value);
// RopSpan without source over every row of a rectangle (already clipped to the bitmap).
void RopRows(Bitmap& bitmap, const RECT& r, BYTE code, std::uint32_t pattern);

// Binary raster operations of pens: R2_* as a ternary code over pattern (pen) and destination.
// Bit (2 * P + D) of rop2 - 1 is the result for pen bit P and destination bit D.
constexpr BYTE Rop2Code(int rop2) {
  const int f = (rop2 - 1) & 0x0F;
  BYTE code = 0;
  for (int i = 0; i < 8; ++i) {
    const int p = (i >> 2) & 1, d = i & 1;
    if ((f >> (p * 2 + d)) & 1) code |= static_cast<BYTE>(1 << i);
  }
  return code;
}

}  // namespace platform::gdi
