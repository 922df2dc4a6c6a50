// Threading rules as checks: a rule written beside a shared table ("under the lock", "on the
// owner thread") is also stated in code with THREAD_RULE, so that breaking it fails at once in
// debug and sanitizer builds instead of only when a ThreadSanitizer run happens to hit the race.
//
// The checks are compiled in when GUVKIT_THREAD_CHECKS is set (the build does so for Debug and
// sanitizer builds); otherwise THREAD_RULE costs nothing. A broken rule prints the rule and the
// place and aborts.
//
// RuleCheckedMutex wraps a mutex and remembers which thread holds it, so that a rule can ask
// whether the calling thread holds it. It is a Lockable for std::lock_guard and
// std::unique_lock; the remembering is always on, since it costs one store per lock. The
// tables these mutexes guard are shared between threads that also wait for each other, so
// none of them may be held while its thread waits for another (LocksHeldByThisThread() is 0
// at every such wait), or the two threads could block each other.
#pragma once

#include <atomic>
#include <mutex>

#include "platform/system/system.h"

namespace platform {

#ifdef GUVKIT_THREAD_CHECKS
inline constexpr bool kThreadRuleChecks = true;
#else
inline constexpr bool kThreadRuleChecks = false;
#endif

[[noreturn]] void ThreadRuleBroken(const char* rule, const char* file, int line);

// How many RuleCheckedMutexes the calling thread holds.
inline int& LocksHeldByThisThread() {
  static thread_local int held = 0;
  return held;
}

template <class Mutex>
class RuleCheckedMutex {
 public:
  void lock() {
    mutex_.lock();
    Enter();
  }
  bool try_lock() {
    if (!mutex_.try_lock()) return false;
    Enter();
    return true;
  }
  void unlock() {
    if (--depth_ == 0) {
      holder_.store(0, std::memory_order_relaxed);
      --LocksHeldByThisThread();
    }
    mutex_.unlock();
  }
  // Only the holder ever stores its own id, so a thread reading its id here holds the mutex.
  bool HeldByThisThread() const {
    return holder_.load(std::memory_order_relaxed) == GetCurrentThreadId();
  }

 private:
  void Enter() {
    if (depth_++ == 0) {
      holder_.store(GetCurrentThreadId(), std::memory_order_relaxed);
      ++LocksHeldByThisThread();
    }
  }

  Mutex mutex_;
  std::atomic<DWORD> holder_{0};
  int depth_ = 0;  // under mutex_
};

using CheckedMutex = RuleCheckedMutex<std::mutex>;
using CheckedRecursiveMutex = RuleCheckedMutex<std::recursive_mutex>;

}  // namespace platform

// THREAD_RULE(condition, "rule as the comment beside the table states it")
#define THREAD_RULE(condition, rule)                                            \
  do {                                                                          \
    if constexpr (::platform::kThreadRuleChecks) {                              \
      if (!(condition)) ::platform::ThreadRuleBroken(rule, __FILE__, __LINE__); \
    }                                                                           \
  } while (0)
