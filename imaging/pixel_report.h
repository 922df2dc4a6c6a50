// What the Pixel tool prints about one pixel: its position, then for a 32-bit image its value
// in RGB, HSV, YCrCb, Yuv and YIQ (chroma signed, from the fixed-point projections), for an
// 8-bit image its colour-table index; an empty line ends it.
#pragma once

#include <string>

std::string FormatPixelReport(int x, int y, int value, int depth);
