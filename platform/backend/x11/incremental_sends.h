// Answers that go to other clients in pieces (ICCCM's INCR), on the event thread only.
//
// A value larger than one piece is announced with an INCR property giving its size; each time
// the requestor deletes the property, the next piece is written, and an empty piece ends the
// transfer. A requestor that stops deleting (it went away, or gave up) leaves its transfer
// behind; transfers untouched for kForgetAfter are dropped.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/types.h"

namespace platform::x11 {

class IncrementalSends {
 public:
  static constexpr std::chrono::seconds kForgetAfter{30};

  IncrementalSends(Display* display, Atom incr);

  // Puts `bytes` into the requestor's `property` as `type` (format 8): at once when they fit
  // one piece, otherwise announced as INCR and sent piece by piece from then on.
  void Send(Window requestor, Atom property, Atom type, std::vector<BYTE> bytes);
  // True when the event belongs to one of our transfers (it then sends what comes next).
  bool OnPropertyNotify(const XPropertyEvent& event);

 private:
  struct Transfer {
    Window requestor;
    Atom property;
    Atom type;
    std::vector<BYTE> bytes;
    std::size_t sent;
    std::chrono::steady_clock::time_point touched;
  };
  void ForgetStale();

  Display* display_;
  const Atom incr_;
  const std::size_t piece_;
  std::vector<Transfer> transfers_;
};

}  // namespace platform::x11
