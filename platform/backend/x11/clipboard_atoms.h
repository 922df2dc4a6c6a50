// The atoms of the clipboard's exchange with other clients (ICCCM selections).
#pragma once

#include <X11/Xlib.h>

namespace platform::x11 {

struct ClipboardAtoms {
  Atom clipboard;
  Atom targets;
  Atom timestamp;
  Atom incr;
  // The property of our own window that other clients answer into.
  Atom transfer;
  // A property of our own window appended to, only to learn the server's time from the change.
  Atom clock;
};

ClipboardAtoms InternClipboardAtoms(Display* display);

}  // namespace platform::x11
