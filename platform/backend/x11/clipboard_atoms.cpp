// Interning the clipboard's atoms, once per connection.
#include "platform/backend/x11/clipboard_atoms.h"

namespace platform::x11 {

// Fills the struct by position, so the names must stay in the order ClipboardAtoms declares its
// fields; False makes the server create an atom that does not exist yet.
ClipboardAtoms InternClipboardAtoms(Display* display) {
  return ClipboardAtoms{
      XInternAtom(display, "CLIPBOARD", False),        XInternAtom(display, "TARGETS", False),
      XInternAtom(display, "TIMESTAMP", False),        XInternAtom(display, "INCR", False),
      XInternAtom(display, "GUVKIT_SELECTION", False), XInternAtom(display, "GUVKIT_CLOCK", False)};
}

}  // namespace platform::x11
