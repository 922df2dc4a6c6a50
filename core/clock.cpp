// NowMs: whole milliseconds from the performance counter. Callers compare two readings by
// unsigned 32-bit subtraction, so the cut to 32 bits does no harm across a wrap.
#include "core/clock.h"

#include <cmath>

#include "core/process_values.h"
#include "platform/system/system.h"

int MsFromTicks(std::int64_t ticks, double msPerTick) {
  const auto ms = static_cast<std::int64_t>(std::floor(static_cast<double>(ticks) * msPerTick));
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)));
}

void StartMillisecondClock() {
  platform::LARGE_INTEGER frequency{};
  platform::QueryPerformanceFrequency(&frequency);
  MsPerTick = 1000.0 / static_cast<double>(frequency.QuadPart);
}

int NowMs() {
  platform::LARGE_INTEGER count{};
  platform::QueryPerformanceCounter(&count);
  return MsFromTicks(count.QuadPart, MsPerTick);
}
