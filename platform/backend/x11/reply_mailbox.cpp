// The hand-over of answers from the event thread to the waiting thread.
#include "platform/backend/x11/reply_mailbox.h"

namespace platform::x11 {

void ReplyMailbox::Open() {
  std::lock_guard lock(mutex_);
  events_.clear();
  open_ = true;
}

void ReplyMailbox::Close() {
  std::lock_guard lock(mutex_);
  events_.clear();
  open_ = false;
}

void ReplyMailbox::Post(const XEvent& event) {
  {
    std::lock_guard lock(mutex_);
    if (!open_) return;
    events_.push_back(event);
  }
  arrived_.notify_all();
}

std::optional<XEvent> ReplyMailbox::Wait(const std::function<bool(const XEvent&)>& wanted,
                                         Deadline deadline) {
  std::unique_lock lock(mutex_);
  for (;;) {
    while (!events_.empty()) {
      const XEvent event = events_.front();
      events_.pop_front();
      // A rejected event is already off the queue, so no later call sees it. `wanted` runs with
      // the mutex held and must not call back into the mailbox.
      if (wanted(event)) return event;
    }
    // Waking for nothing or for a rejected event waits on towards the same deadline; an event
    // queued just at the timeout is still examined.
    if (arrived_.wait_until(lock, deadline) == std::cv_status::timeout && events_.empty())
      return std::nullopt;
  }
}

}  // namespace platform::x11
