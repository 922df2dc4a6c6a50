// Scanline flood fill, four-connected, with a fixed seed stack and no recursion.
#include "imaging/drawing.h"
#include "imaging/pixels.h"

namespace {

struct Seed {
  int x, y;
};

struct SeedStack {
  Seed seeds[kFloodFillSeeds];
  int pending = 0;
};

// Whether (x, y) is inside and holds `target`. Testing inside explicitly keeps a 32-bit
// pixel that holds 0xFFFFFFFF (the outside value of ReadPixel) from letting the walk run
// off the image.
bool Holds(int x, int y, int target) {
  return InsideCurrentImage(x, y) && GUV_GetPixel(x, y) == target;
}

// One seed per run of target pixels along the row next to a span: a run's first pixel is
// pushed and clears the flag, a pixel outside the run sets it again. With the stack full the
// seed is dropped and the flag stays set, so a later pixel of the run may still get in.
void LookBeside(int x, int y, int target, bool* armed, SeedStack* stack) {
  const bool holds = Holds(x, y, target);
  if (*armed) {
    if (holds && stack->pending < kFloodFillSeeds) {
      stack->seeds[stack->pending++] = {x, y};
      *armed = false;
    }
  } else if (!holds) {
    *armed = true;
  }
}

}  // namespace

void FloodFill(int x, int y) {
  if (!InsideCurrentImage(x, y)) return;
  const int target = GUV_GetPixel(x, y);
  const int fill = ImageSlotTable[CurrentImage].depth == 32 ? DrawColor : DrawColor & 0xFF;
  if (target == fill) return;
  SeedStack stack;
  Seed seed = {x, y};
  for (;;) {
    int start = seed.x;
    while (Holds(start - 1, seed.y, target)) --start;
    bool armedAbove = true;
    bool armedBelow = true;
    int end = start;
    for (int cx = start; Holds(cx, seed.y, target); ++cx) {
      end = cx;
      LookBeside(cx, seed.y - 1, target, &armedAbove, &stack);
      LookBeside(cx, seed.y + 1, target, &armedBelow, &stack);
    }
    GUV_DrawLine(fill, start, seed.y, end, seed.y);
    do {
      if (stack.pending == 0) return;
      seed = stack.seeds[--stack.pending];
    } while (!Holds(seed.x, seed.y, target));
  }
}
