#include "resample_frame.h"

#include <algorithm>
#include <barrier>
#include <cstring>

#include "guvkit.h"
#include "image_access.h"
#include "row_threads.h"
#include "slot_rows.h"

namespace {

// A resampling runs in about this many bands, each thread computing consecutive rows of each;
// the counter is printed, and the windows answer, between bands, while no thread writes the
// work image. Each band costs the threads a meeting.
constexpr int kBands = 16;
constexpr int kLeastRowsPerThread = 4;

}  // namespace

void ResampleRows(const SourcePixels& source, int width, int height, int taps,
                  const ResampleRow& row) {
  ResampleRowRuns(source, width, height, taps,
                  [&](int first, int last, int count, SourceRows& source_rows) {
                    for (int y = first; y < last; ++y) {
                      row(y, WordRow(kWorkSlot, y), count, source_rows);
                    }
                  });
}

void ResampleRowRuns(const SourcePixels& source, int width, int height, int taps,
                     const ResampleRowRun& run) {
  if (!HoldsWords(kWorkSlot, 1, 1) || width <= 0 || height <= 0) return;
  const ImageSlot& work = ImageSlotTable[kWorkSlot];
  const int columns = std::min(width, work.width);
  const int rows = std::min(height, work.height);
  const bool stop_was_requested = StopRequested.load() != 0;
  const int threads =
      std::max(1, std::min(ThreadsFor(static_cast<double>(taps) * columns * rows), rows));
  const int per_thread =
      std::max(kLeastRowsPerThread, (rows + kBands * threads - 1) / (kBands * threads));
  const int band = threads * per_thread;
  std::barrier band_end(threads);
  int reached = 0;  // written by thread 0 between the barriers, read by all after them
  bool stopped = false;
  RunOnThreads(threads, [&](int thread) {
    SourceRows source_rows(source);
    for (int first = 0; first < rows && !stopped; first += band) {
      const int start = std::min(first + thread * per_thread, rows);
      const int end = std::min(start + per_thread, rows);
      if (start < end) run(start, end, columns, source_rows);
      band_end.arrive_and_wait();
      if (thread == 0) {
        reached = std::min(first + band, rows);
        for (int y = first; y < reached; ++y) PrintResampleProgress(y, height);
        stopped = !stop_was_requested && StopRequested.load() != 0;
      }
      band_end.arrive_and_wait();
    }
  });
  if (stopped) {
    for (int y = reached; y < rows; ++y) {
      std::memset(WordRow(kWorkSlot, y), 0, std::size_t{4} * columns);
    }
  } else {
    for (int y = rows; y < height; ++y) PrintResampleProgress(y, height);
  }
  RepeatSelections({kSourceSlot, kWorkSlot}, std::min(width * std::min(height, 5), 5));
  PenX = width - 1;
  PenY = height - 1;
}
