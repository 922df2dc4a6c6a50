// The slanted sub-pixel layout of BETA and STABLE: within row group r the colour of diagonal s
// supplies channel (s + k) mod 3 of pixel (s + k) div 3 in row 3r + k, for k = 0, 1, 2.
#pragma once

#include <vector>

// Diagonals for `columns` sub-pixel columns, with two black ones before diagonal 0 (the
// channels left of it) and one after the last.
struct DiagonalLine {
  explicit DiagonalLine(int columns) : colours(static_cast<std::size_t>(columns) + 3, 0) {}
  int& At(int s) { return colours[static_cast<std::size_t>(s) + 2]; }
  std::vector<int> colours;
};

// Rows 3r ... 3r + 2 of the result (window 2), as far as it holds them, from the diagonals:
// channel c of pixel j in row 3r + k comes from diagonal 3j + c - k.
void WriteDiagonalRows(const DiagonalLine& line, int r, int width);
