// What a control keeps for each of its windows: read and written whole under a lock, since a
// control's window may be sent messages from any thread that pumps for it.
#pragma once

#include <mutex>
#include <unordered_map>

#include "platform/types.h"

namespace platform::controls {

template <typename State>
class ControlStates {
 public:
  State Get(HWND hwnd) {
    std::lock_guard lock(mutex_);
    return states_[hwnd];
  }
  void Put(HWND hwnd, const State& state) {
    std::lock_guard lock(mutex_);
    states_[hwnd] = state;
  }
  void Erase(HWND hwnd) {
    std::lock_guard lock(mutex_);
    states_.erase(hwnd);
  }

 private:
  std::mutex mutex_;
  std::unordered_map<HWND, State> states_;
};

// The one table of a control class, whose `State` is its own.
template <typename State>
ControlStates<State>& StatesOf() {
  static auto* states = new ControlStates<State>;
  return *states;
}

}  // namespace platform::controls
