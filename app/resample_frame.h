// The frame the kernels share: every row of the work image (window 1) computed from the source
// (window 0), in bands of rows split over the computation's threads, and on this thread after
// each band, in row order, the progress counter of each of its rows. A Stop that comes during
// the resampling ends it after the band; the rows not reached are left black. Nothing is drawn when
// either window is missing: the per-pixel form would have drawn into whatever image was current.
#pragma once

#include <cstdint>
#include <functional>

#include "app/source_rows.h"

// Overwrites the progress counter's line with "row/height".
void PrintResampleProgress(int row, int height);

// Writes the first `count` pixels of destination row y.
using ResampleRow =
    std::function<void(int y, std::uint32_t* row, int count, SourceRows& source_rows)>;

// Runs `row` for each of the height rows that the work image holds; width and height are the
// destination's, the work image's own size clips them. The current image, the selection
// stack and the pen end as a loop of GUV_SelectImage and GUV_SetPixel calls leaves them.
// `taps` is the source pixels a destination pixel reads, for the number of threads.
void ResampleRows(const SourcePixels& source, int width, int height, int taps,
                  const ResampleRow& row);

// The same for kernels that compute several rows at once: rows first ... last - 1 of the work
// image, each `count` pixels.
using ResampleRowRun = std::function<void(int first, int last, int count, SourceRows& source_rows)>;
void ResampleRowRuns(const SourcePixels& source, int width, int height, int taps,
                     const ResampleRowRun& run);
