// Shared set-up of the lenticular computations' tests: real image slots on the headless
// backend, the program's state back at its initial values, and helpers to fill and read slots.
#pragma once

#include <functional>
#include <vector>

#include "tests/imagewindow/image_window_env.h"

// A colour whose channels differ, so that a channel taken from the wrong place shows:
// red v, green v + 1, blue v + 2.
constexpr int Colour(int v) {
  return (v << 16) | ((v + 1) << 8) | (v + 2);
}
constexpr int Rgb(int red, int green, int blue) {
  return (red << 16) | (green << 8) | blue;
}

// Creates slot `slot` at width x height and sets every pixel (x, y) to value(x, y).
void MakeImage(int slot, int width, int height, const std::function<int(int, int)>& value);
// The render parameters the tests vary; the others keep their initial values.
struct RenderSettings {
  int width, height;
  double pitch;
  bool aa = true;
  bool loop = false;
  int view_pos = 0;
};
void Apply(const RenderSettings& settings);
// The pixels of a slot, row by row.
std::vector<std::vector<int>> PixelRows(int slot);

class Lenticular : public ImageWindows {
 protected:
  void SetUp() override;
};
