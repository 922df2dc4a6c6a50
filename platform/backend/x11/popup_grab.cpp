// Grabbing for the newest shown popup, letting go with the last.
#include "platform/backend/x11/popup_grab.h"

#include <algorithm>

namespace platform::x11 {
namespace {

constexpr unsigned kPointerEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;

}  // namespace

void PopupGrab::Shown(Window popup) {
  if (std::find(shown_.begin(), shown_.end(), popup) != shown_.end()) return;
  shown_.push_back(popup);
  Grab(popup);
}

void PopupGrab::Gone(Window popup) {
  const auto it = std::find(shown_.begin(), shown_.end(), popup);
  if (it == shown_.end()) return;
  shown_.erase(it);
  if (shown_.empty()) {
    XUngrabPointer(display_, CurrentTime);
  } else {
    Grab(shown_.back());
  }
}

// A grab refused because another client holds one (a window manager amid a click) leaves the
// menu working inside the program's windows, as without the grab.
void PopupGrab::Grab(Window popup) {
  XGrabPointer(display_, popup, True, kPointerEvents, GrabModeAsync, GrabModeAsync, None, None,
               CurrentTime);
}

}  // namespace platform::x11
