// Pixel by pixel comparison of two pictures, with a picture of where they differ.
#pragma once

#include <cstdint>
#include <functional>

#include "tests/support/picture.h"

struct PixelDiff {
  int count = 0;  // differing pixels, counted over the larger of the two extents
  int firstX = -1;
  int firstY = -1;
  // The larger extent: differing pixels red, the others the expected picture dimmed to grey.
  Picture marked;
};

// Pixels of 0xAARRGGBB. A pixel differs when it lies outside one of the pictures, when a
// channel differs by more than `tolerance`, or when `samplesDiffer(x, y)` says so (the stored
// samples can differ where the colours agree: two palette indices of one colour).
PixelDiff DiffPixels(const Picture& expected, const Picture& actual, int tolerance,
                     const std::function<bool(int x, int y)>& samplesDiffer);
