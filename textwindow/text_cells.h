// How text is cut into lines in a Text Window: character cells and wrapping.
//
// A UTF-16 unit below 128 takes one cell of `charWidth` pixels, any other unit two. A line
// holds units while their cells fit into `width` pixels (a unit whose right edge lands exactly
// on the edge still fits); the line feed is the only control unit and ends a line. The cells
// decide only where lines break; the glyphs are drawn in runs with the font's own advance.
#pragma once

#include <cstddef>

namespace textwindow {

constexpr int CellsOf(char16_t unit) {
  return unit < 128 ? 1 : 2;
}

// Walks `count` units starting at pixel `x` of a line `width` pixels wide and reports
//   run(first, n)   n > 0 units from index `first` to draw as one run on the current line,
//   newLine()       the output moves to the start of the next line (line feed or a full line),
// in order. Returns the x where the output ends on the last line.
template <typename Run, typename NewLine>
int LayOutText(const char16_t* units, std::size_t count, int x, int width, int charWidth, Run&& run,
               NewLine&& newLine) {
  std::size_t first = 0;
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    char16_t c = units[i];
    if (c == u'\n') {
      if (n > 0) run(first, n);
      newLine();
      x = 0;
      n = 0;
      first = i + 1;
      continue;
    }
    int w = CellsOf(c) * charWidth;
    if (x + w > width) {
      if (n > 0) run(first, n);
      newLine();
      x = 0;
      n = 0;
      first = i;
    }
    ++n;
    x += w;
  }
  if (n > 0) run(first, n);
  return x;
}

}  // namespace textwindow
