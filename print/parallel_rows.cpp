/*
 * Splits the rows into contiguous blocks, runs the first on the calling thread and returns once
 * all are done.
 */
#include "print/parallel_rows.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace print {

void ForRowBlocks(int rows, const std::function<void(int begin, int end)>& work) {
  const int threads =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(1, rows));
  // Rounded up: 10 rows on 4 threads give blocks of 3, 3, 3 and 1.
  const int block = (rows + threads - 1) / threads;
  std::vector<std::thread> pool;
  for (int begin = block; begin < rows; begin += block)
    pool.emplace_back(work, begin, std::min(rows, begin + block));
  work(0, std::min(rows, block));
  for (std::thread& thread : pool) thread.join();
}

}  // namespace print
