/*
 * Puts a WatchedBackend around the chosen display, whose callback counts the presents and stamps
 * the time of the latest. Two atomics carry this to the benchmark, which reads the count or polls
 * the stamp until the display has been quiet long enough. InstallBenchDisplay has to run first, as
 * nothing is counted before the wrapper is installed.
 */
#include "bench/support/display_backend.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "bench/support/x11_display.h"
#include "platform/backend/headless/headless.h"
#include "platform/window/platform_host.h"
#include "platform/window/window.h"
#include "tests/support/watched_backend.h"
#include "tests/support/window_classes.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<long> presents{0};
std::atomic<Clock::rep> lastPresent{0};

}  // namespace

bool InstallBenchDisplay(int* argc, char** argv) {
  bool x11 = false;
  int kept = 1;
  for (int i = 1; i < *argc; ++i) {
    if (std::strcmp(argv[i], "--x11") == 0) {
      x11 = true;
    } else {
      // Closes the gap in place: "prog --x11 --foo" becomes "prog --foo", with *argc going from 3
      // to 2.
      argv[kept++] = argv[i];
    }
  }
  *argc = kept;
  std::unique_ptr<platform::Backend> display =
      x11 ? OpenX11Display() : platform::CreateHeadlessBackend();
  if (!display) {
    std::fprintf(stderr, "the X display could not be opened (DISPLAY is %s)\n",
                 std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "not set");
    return false;
  }
  platform::InstallBackend(
      std::make_unique<WatchedBackend>(
          std::move(display),
          [](platform::HWND, const platform::PixelView&, const platform::RECT&) {
            // Stamped before the count rises, so a thread that sees the new count finds the stamp
            // already set.
            lastPresent = Clock::now().time_since_epoch().count();
            ++presents;
          }),
      platform::PlatformHost());
  RegisterTestWindowClasses();
  return true;
}

long PresentsSoFar() {
  return presents.load();
}

Clock::time_point WaitForLastPresent() {
  // A present seen within a frame may have been copied before the last drawing, so the quiet
  // time is counted from the last present, not from the call.
  constexpr auto kQuiet = std::chrono::milliseconds(platform::kDisplayFrameMs + 4);
  const Clock::time_point start = Clock::now();
  for (;;) {
    const Clock::time_point since =
        std::max(Clock::time_point(Clock::duration(lastPresent)), start);
    const Clock::time_point now = Clock::now();
    if (now - since > kQuiet) return since;
    // The extra millisecond carries the wake-up past the strict comparison above. A present during
    // the sleep moves `since` forward and prolongs the wait.
    std::this_thread::sleep_for(since + kQuiet - now + std::chrono::milliseconds(1));
  }
}
