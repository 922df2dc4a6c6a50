/*
 * Renders an image band by band on worker threads while the calling thread passes the results to
 * the writer. Finished bands wait in a map keyed by band number, so they may finish in any order.
 * One mutex guards the map and counters, and one condition variable serves both directions:
 * workers announce finished bands, the writer announces room or failure. A failed write ends both
 * sides and returns false.
 */
#include "print/band_writer.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace print {

bool WriteBands(int width, int height, int threads, const RenderBand& render,
                PrintRowWriter& writer, const Progress& progress) {
  const std::size_t bandBytes = static_cast<std::size_t>(width) * 3 * kBandRows;
  // Rounds up: 70 rows make 3 bands, of 32, 32 and 6 rows.
  const int bands = (height + kBandRows - 1) / kBandRows;
  threads = std::max(1, threads);
  const int window = 2 * threads;
  std::mutex mutex;
  std::condition_variable changed;
  int nextBand = 0;
  int writtenBands = 0;
  bool failed = false;
  std::map<int, std::vector<std::uint8_t>> done;

  auto work = [&] {
    for (;;) {
      int band;
      {
        std::unique_lock lock(mutex);
        changed.wait(
            lock, [&] { return failed || nextBand >= bands || nextBand < writtenBands + window; });
        if (failed || nextBand >= bands) return;
        band = nextBand++;
      }
      std::vector<std::uint8_t> rgb(bandBytes);
      const int y = band * kBandRows;
      render(y, std::min(kBandRows, height - y), rgb.data());
      std::lock_guard lock(mutex);
      done.emplace(band, std::move(rgb));
      changed.notify_all();
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(work);
  for (int band = 0; band < bands && !failed; ++band) {
    std::vector<std::uint8_t> rgb;
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return done.count(band) > 0; });
      rgb = std::move(done[band]);
      done.erase(band);
    }
    const int y = band * kBandRows;
    const int rows = std::min(kBandRows, height - y);
    const bool ok = writer.WriteRows(rgb.data(), rows);
    {
      std::lock_guard lock(mutex);
      failed = !ok;
      writtenBands = band + 1;
      changed.notify_all();
    }
    if (progress) progress(y + rows, height);
  }
  {
    std::lock_guard lock(mutex);
    if (failed) changed.notify_all();
  }
  // The workers use this function's locals by reference, so all must end before it returns.
  for (std::thread& thread : pool) thread.join();
  return !failed;
}

}  // namespace print
