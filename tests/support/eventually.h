// Waiting for what another thread or process brings about: it shows up some time later, and
// how much later depends on the machine's load, so a test polls for the state it waits for
// instead of sleeping, and a state that never comes fails at the deadline instead of hanging.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Polls `condition` every `interval` until it holds or `limit` has passed; its last result.
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::seconds(10),
                       std::chrono::milliseconds interval = std::chrono::milliseconds(5)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(interval);
  }
  return true;
}
