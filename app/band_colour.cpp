/*
 * Blends two packed colours one byte at a time, truncating each channel separately.
 */
#include "band_colour.h"

int BlendColor(int a, int b, double w) {
  int colour = 0;
  for (int shift = 16; shift >= 0; shift -= 8) {
    const int ca = (a >> shift) & 0xFF;
    const int cb = (b >> shift) & 0xFF;
    colour |= static_cast<int>((1 - w) * ca + w * cb) << shift;
  }
  return colour;
}
