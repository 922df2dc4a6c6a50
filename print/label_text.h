// Short labels ("60.02 LPI") drawn in the framework's TrueType text, through the graphics
// layer's fonts into a bitmap of their own: no window, no screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace print {

// How dark each pixel of the label is, 0 (paper) to 255 (ink), top row first.
struct LabelBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> ink;
};

// `text` (ASCII) in DejaVu Sans with a cell `height` pixels high.
LabelBitmap DrawLabel(const std::string& text, int height);

}  // namespace print
