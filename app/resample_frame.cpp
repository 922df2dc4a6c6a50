#include "app/resample_frame.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <cstring>

#include "app/image_access.h"
#include "app/row_threads.h"
#include "app/slot_rows.h"
#include "guvkit.h"

namespace {

// A resampling runs in bands; the counter is printed, and the windows answer, between bands,
// while no thread writes the work image. Each band costs the threads a meeting, which on a
// busy machine waits for the thread it holds back longest: a band is at least about
// kBandOperations taps (some 20 to 40 ms on one core), and there are at most kMostBands of
// them.
constexpr double kBandOperations = 2e8;
constexpr int kMostBands = 16;
constexpr int kRowsPerDeal = 4;

int BandsFor(double operations) {
  return std::clamp(static_cast<int>(operations / kBandOperations), 1, kMostBands);
}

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
  const double operations = static_cast<double>(taps) * columns * rows;
  const int threads = std::max(1, std::min(ThreadsFor(operations), rows));
  const int bands = BandsFor(operations);
  const int band = std::max(kRowsPerDeal, (rows + bands - 1) / bands);
  std::barrier band_end(threads);
  // The band's rows are dealt in runs of a few to whoever asks first, so that a thread the
  // machine holds back takes fewer of them instead of keeping the others waiting.
  std::atomic<int> next_row{0};
  int reached = 0;  // written by thread 0 between the barriers, read by all after them
  bool stopped = false;
  RunOnThreads(threads, [&](int thread) {
    SourceRows source_rows(source);
    for (int first = 0; first < rows && !stopped; first += band) {
      const int end = std::min(first + band, rows);
      for (int start; (start = next_row.fetch_add(kRowsPerDeal)) < end;) {
        run(start, std::min(start + kRowsPerDeal, end), columns, source_rows);
      }
      band_end.arrive_and_wait();
      if (thread == 0) {
        reached = end;
        for (int y = first; y < reached; ++y) PrintResampleProgress(y, height);
        stopped = !stop_was_requested && StopRequested.load() != 0;
        next_row.store(end);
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
