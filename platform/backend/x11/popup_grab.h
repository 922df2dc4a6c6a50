// The pointer grab while a popup (a menu) is shown. The layer closes a menu on a click
// anywhere outside it, but X reports a click only to the client whose window it lands on: a
// click on another program's window or on the desktop would leave the menu open. While any
// popup is shown the pointer is grabbed for the program, with its own windows still getting
// their events as usual (owner events), so every click reaches the layer. Drags need no
// grab: the server holds one from a button's press to its release by itself.
#pragma once

#include <X11/Xlib.h>

#include <vector>

namespace platform::x11 {

class PopupGrab {
 public:
  explicit PopupGrab(Display* display) : display_(display) {}

  void Shown(Window popup);
  // Hidden or destroyed.
  void Gone(Window popup);

 private:
  void Grab(Window popup);

  Display* display_;
  std::vector<Window> shown_;  // the last one holds the grab
};

}  // namespace platform::x11
