/*
 * Prints the broken rule to stderr and then aborts, so no destructors run and no caller continues.
 */
#include "platform/system/thread_rules.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void ThreadRuleBroken(const char* rule, const char* file, int line) {
  std::fprintf(stderr, "thread rule broken at %s:%d: %s (thread %u)\n", file, line, rule,
               static_cast<unsigned>(GetCurrentThreadId()));
  std::abort();
}

}  // namespace platform
