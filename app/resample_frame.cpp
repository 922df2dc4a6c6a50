#include "resample_frame.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "guvkit.h"
#include "image_access.h"
#include "row_threads.h"
#include "slot_rows.h"

namespace {

// Which rows are done, and the progress counter printed for the ones done in order.
class RowProgress {
 public:
  RowProgress(int rows, int height)
      : done_(std::make_unique<std::atomic<bool>[]>(rows)), rows_(rows), height_(height) {}
  void Done(int y) { done_[y].store(true, std::memory_order_release); }
  // Prints the counter for each row done since the last call, in order; false when a Stop
  // came meanwhile (the counter then ends at the last row printed).
  bool PrintDone(bool stop_was_requested) {
    while (printed_ < rows_ && done_[printed_].load(std::memory_order_acquire)) {
      PrintResampleProgress(printed_++, height_);
      if (!stop_was_requested && StopRequested.load() != 0) return false;
    }
    return true;
  }
  // The counter for the rows below the work image, which have nothing to compute.
  void PrintBeyond() {
    for (int y = rows_; y < height_; ++y) PrintResampleProgress(y, height_);
  }
  bool IsDone(int y) const { return done_[y].load(std::memory_order_acquire); }

 private:
  std::unique_ptr<std::atomic<bool>[]> done_;
  int rows_, height_;
  int printed_ = 0;
};

}  // namespace

void ResampleRows(const SourcePixels& source, int width, int height, int taps,
                  const ResampleRow& row) {
  if (!HoldsWords(kWorkSlot, 1, 1) || width <= 0 || height <= 0) return;
  const ImageSlot& work = ImageSlotTable[kWorkSlot];
  const int columns = std::min(width, work.width);
  const int rows = std::min(height, work.height);
  const bool stop_was_requested = StopRequested.load() != 0;
  RowProgress progress(rows, height);
  RowDealer dealer(rows);
  bool stopped = false;
  const int threads = ThreadsFor(static_cast<double>(taps) * columns * rows);
  RunOnThreads(std::min(threads, rows), [&](int thread) {
    SourceRows source_rows(source);
    for (int y; (y = dealer.Take()) >= 0;) {
      row(y, WordRow(kWorkSlot, y), columns, source_rows);
      progress.Done(y);
      if (thread == 0 && !stopped && !progress.PrintDone(stop_was_requested)) {
        stopped = true;
        dealer.Close();
      }
    }
  });
  if (!stopped && !progress.PrintDone(stop_was_requested)) stopped = true;
  if (stopped) {
    for (int y = 0; y < rows; ++y) {
      if (!progress.IsDone(y)) std::memset(WordRow(kWorkSlot, y), 0, 4 * std::size_t{1} * columns);
    }
  } else {
    progress.PrintBeyond();
  }
  RepeatSelections({kSourceSlot, kWorkSlot}, std::min(width * std::min(height, 5), 5));
  PenX = width - 1;
  PenY = height - 1;
}
