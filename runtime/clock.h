// The millisecond clock's arithmetic, apart from the counter it reads.
#pragma once

#include <cstdint>

// floor(ticks * msPerTick) as a 64-bit integer, cut to its low 32 bits.
int MsFromTicks(std::int64_t ticks, double msPerTick);
// Sets MsPerTick from the performance counter's frequency.
void StartMillisecondClock();
