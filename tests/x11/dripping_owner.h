// A CLIPBOARD owner of a test's own that never finishes a transfer: on a connection and a
// thread of its own it lists its targets for TARGETS and answers any of them with an INCR
// transfer that it feeds one byte every 0.9 s, each piece within the requestor's wait for the
// next, for as long as it lives.
#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace x11test {

// The owner's SelectionNotify to the requestor: the answer is in `property`, or None for no.
void NotifyRequestor(Display* d, const XSelectionRequestEvent& request, Atom property);

class DrippingOwner {
 public:
  static constexpr std::chrono::milliseconds kPieceInterval{900};

  // Takes the clipboard of display `name`; Owns() says whether it could.
  DrippingOwner(const std::string& name, const std::vector<std::string>& targets);
  ~DrippingOwner();
  DrippingOwner(const DrippingOwner&) = delete;
  DrippingOwner& operator=(const DrippingOwner&) = delete;

  bool Owns() const { return owns_; }
  // Transfers begun, and the pieces sent so far.
  int Transfers() const { return transfers_; }
  int Pieces() const { return pieces_; }

 private:
  struct Transfer {
    Window requestor;
    Atom property, target;
    std::optional<std::chrono::steady_clock::time_point> nextPiece;
  };
  void Run();
  void Answer(const XSelectionRequestEvent& request);
  void Drip();

  Display* display_ = nullptr;
  Window window_ = None;
  Atom clipboard_ = None, targetsAtom_ = None, incr_ = None;
  std::vector<Atom> targets_;
  std::optional<Transfer> transfer_;
  bool owns_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> transfers_{0}, pieces_{0};
  std::thread thread_;
};

}  // namespace x11test
