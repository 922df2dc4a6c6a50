// Telling what the server reports because the backend asked for it from what a window manager
// or a person did. The server carries out requests in order and reports each (a move, a focus
// change), so a report that matches a request answers it and every request before it; one
// that matches none is somebody else's doing, and overruled what was still outstanding.
// Reporting the echoes to the layer would hand it back places and focus it has since left.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>

namespace platform::x11 {

template <typename Value>
class RequestEchoes {
 public:
  void Asked(const Value& value) {
    asked_.push_back(value);
    // Requests the server refused are never answered; they must not pile up.
    if (asked_.size() > kKept) asked_.pop_front();
  }
  // Whether the reported `value` is news rather than the answer to a request.
  bool Seen(const Value& value) {
    const auto answered = std::find(asked_.begin(), asked_.end(), value);
    const bool news = answered == asked_.end();
    asked_.erase(asked_.begin(), news ? asked_.end() : answered + 1);
    return news;
  }
  // Whether a request is still waiting for its answer.
  bool Outstanding() const { return !asked_.empty(); }

 private:
  static constexpr std::size_t kKept = 16;
  std::deque<Value> asked_;
};

}  // namespace platform::x11
