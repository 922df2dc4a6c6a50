// The ring of typed UTF-16 units that the Text Windows fill and the running line input takes.
//
// 256 units. `read` is the oldest waiting unit or -1 when the ring is empty, `write` where the
// next unit goes; the ring is full when the two meet. Both threads use it (the Text Window's
// thread stores, the line input's thread takes) and both move `read`, so each operation runs
// whole under a small lock: a store can never slip in between a take's "now empty" test and
// its reset of `read`.
#pragma once

#include <mutex>

namespace textwindow {

class KeyRing {
 public:
  static constexpr int kSize = 256;

  // False when the ring is full and the unit is dropped.
  bool Store(char16_t unit) {
    std::lock_guard guard(lock_);
    if (read_ == write_) return false;
    units_[write_] = unit;
    if (read_ < 0) read_ = write_;
    write_ = (write_ + 1) % kSize;
    return true;
  }

  bool Full() {
    std::lock_guard guard(lock_);
    return read_ == write_;
  }

  // The oldest unit, 0 when there is none.
  char16_t Take() {
    std::lock_guard guard(lock_);
    if (read_ < 0) return 0;
    char16_t unit = units_[read_];
    read_ = (read_ + 1) % kSize;
    if (read_ == write_) read_ = -1;
    return unit;
  }

 private:
  std::mutex lock_;
  char16_t units_[kSize] = {};
  int read_ = -1;
  int write_ = 0;
};

}  // namespace textwindow
