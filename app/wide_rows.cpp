#include "app/wide_rows.h"

#include <atomic>

namespace {

std::atomic<bool> Allowed{true};

}  // namespace

bool WideRowsAvailable() {
  // The wide forms use the 256-bit forms of the AVX-512 instructions as well (VL).
  static const bool machineHasThem =
      __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
  return machineHasThem && Allowed.load(std::memory_order_relaxed);
}

void AllowWideRows(bool allowed) {
  Allowed.store(allowed, std::memory_order_relaxed);
}
