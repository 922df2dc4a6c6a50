// Clocks and sleeping on std::chrono's steady clock.
#include <chrono>
#include <thread>

#include "platform/system/system.h"

namespace platform {
namespace {

// The steady clock never runs backwards, so the difference of two readings is elapsed time. Its
// starting point is unspecified, so a single reading means nothing as a time of day.
std::int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void Sleep(DWORD ms) {
  if (ms == 0) {
    std::this_thread::yield();
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
  if (count == nullptr) return FALSE;
  count->QuadPart = SteadyNanoseconds();
  return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
  if (frequency == nullptr) return FALSE;
  // Matches the nanosecond unit of SteadyNanoseconds, which QueryPerformanceCounter stores
  // unscaled.
  frequency->QuadPart = 1'000'000'000;
  return TRUE;
}

DWORD GetTickCount() {
  // Dividing in 64 bits before narrowing keeps the low 32 bits of the millisecond count.
  return static_cast<DWORD>(SteadyNanoseconds() / 1'000'000);
}

}  // namespace platform
