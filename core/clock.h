// The millisecond clock.
#pragma once

#include <cstdint>

// Current time in whole milliseconds, cut to 32 bits; compare by unsigned subtraction.
int NowMs();
// floor(ticks * msPerTick) as a 64-bit integer, cut to its low 32 bits.
int MsFromTicks(std::int64_t ticks, double msPerTick);
// Sets MsPerTick from the performance counter's frequency.
void StartMillisecondClock();
