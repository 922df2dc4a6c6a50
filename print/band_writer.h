// Rendering a file in bands of rows on a pool of threads and writing them in order. Workers
// take bands in order, at most two per thread ahead of the band being written, so the memory
// in flight is bounded whatever the file's height; this thread writes each band as soon as it
// and all before it are done. The bytes do not depend on the thread count as long as
// `render` computes a band from the band alone.
#pragma once

#include <cstdint>
#include <functional>

#include "print/print_file.h"

namespace print {

inline constexpr int kBandRows = 32;

// Rows written so far, of the file's height.
using Progress = std::function<void(int rowsDone, int rows)>;
// Fills rows [y, y + rows) of width * 3 bytes each.
using RenderBand = std::function<void(int y, int rows, std::uint8_t* rgb)>;

bool WriteBands(int width, int height, int threads, const RenderBand& render,
                PrintRowWriter& writer, const Progress& progress);

}  // namespace print
