/*
 * Builds a callback that redraws one line on stderr whenever the whole percentage changes, or
 * returns an empty one when nothing should be drawn.
 */
#include "printapp/cli/progress_bar.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace printapp {

print::Progress ProgressBar(bool quiet) {
  if (quiet || !::isatty(STDERR_FILENO)) return nullptr;
  // Shared, so copies of the callback agree on what was last drawn. -1 lets 0 % be drawn.
  auto shown = std::make_shared<int>(-1);
  return [shown](int done, int rows) {
    // The long long product cannot overflow as an int one could. rows must not be 0.
    const int percent = static_cast<int>(100LL * done / rows);
    if (percent == *shown) return;
    *shown = percent;
    constexpr int kWidth = 40;
    const int filled = percent * kWidth / 100;
    std::fprintf(stderr, "\r[%.*s%*s] %3d%%", filled, "########################################",
                 kWidth - filled, "", percent);
    if (done == rows) std::fputc('\n', stderr);
    std::fflush(stderr);
  };
}

}  // namespace printapp
