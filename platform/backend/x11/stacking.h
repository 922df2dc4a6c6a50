// Keeping the X server's stacking order of the surfaces equal to the window layer's z-order.
//
// The layer decides the order (topmost windows stay above the rest, whichever was clicked
// last); the server is only asked for raises, which it carries out itself or hands to a
// window manager, so the same requests work with and without one. The surfaces not raised
// keep their order behind the raised ones, so the fewest raises leave alone the longest run
// at the back of the layer's order that the server already stacks in that order.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::x11 {

class Stacking {
 public:
  // A new window is put on top of its siblings by the server.
  void Created(HWND id);
  void Destroyed(HWND id);
  // The surfaces to raise, in turn, so that the server shows the layer's order `frontFirst`
  // (surfaces it does not list keep their place behind those it does). Always at least the
  // front surface, so that a raised program comes above other programs' windows.
  std::vector<HWND> RaisesFor(const std::vector<HWND>& frontFirst);
  // A window manager stacks the listed surfaces so, front first: they take the places they
  // held among themselves; the others keep theirs. Whether that changed the order.
  bool Observed(const std::vector<HWND>& frontFirst);

 private:
  std::vector<HWND> shown_;  // as the server stacks them, front first
};

}  // namespace platform::x11
