// SplitRgb: the top byte is not part of the colour.
#include "core/colour_split.h"

void SplitRgb(int colour, int* r, int* g, int* b) {
  *r = (colour >> 16) & 0xFF;
  *g = (colour >> 8) & 0xFF;
  *b = colour & 0xFF;
}
