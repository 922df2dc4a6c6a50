// Events addressed to the clipboard's own window (SelectionNotify, PropertyNotify), handed from
// the event thread, which reads every event, to the thread that waits for another client's
// answer. Events are kept only while a conversation is open, so nothing piles up between them.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace platform::x11 {

class ReplyMailbox {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  // Starts keeping events; whatever arrived before is forgotten.
  void Open();
  void Close();
  // On the event thread: keeps the event while a conversation is open, drops it otherwise.
  void Post(const XEvent& event);
  // The first kept event that `wanted` accepts, the ones before it dropped (they came before the
  // answer waited for, so they belong to an earlier step); nullopt when none arrives by
  // `deadline`.
  std::optional<XEvent> Wait(const std::function<bool(const XEvent&)>& wanted, Deadline deadline);

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<XEvent> events_;
  bool open_ = false;
};

}  // namespace platform::x11
