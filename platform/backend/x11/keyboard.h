// Key events to virtual-key codes and typed text.
//
// The text of a press comes from the input method (Xutf8LookupString on an input context): the
// server $XMODIFIERS names where one runs for the user's locale, else Xlib's own; from
// XLookupString (Latin-1) when no input method opens. Auto-repeat is made detectable
// where the server allows it, so a held key gives repeated presses without releases, as the
// desktop's repeated key-down messages do; each repeat is reported like a press.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <string>

#include "platform/backend/host.h"

namespace platform::x11 {

// The virtual-key code of a key: `unshifted` is the key's first keysym (what names the key:
// 'a' for both a and A, '1' for both 1 and !), `typed` the keysym after the modifiers, which
// decides only for keypad keys (KP_7 with Num Lock, KP_Home without). 0 for keys with none.
int VirtualKeyOf(KeySym unshifted, KeySym typed);

class Keyboard {
 public:
  // `clientWindow` is a window of ours that lives as long as the keyboard.
  Keyboard(Display* display, Window clientWindow);
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // Lets the input method take the event (a compose sequence in progress); true when it did.
  bool Filter(XEvent* event);
  // Reports the key to `host`, with the typed text for presses.
  void Report(XKeyEvent* event, BackendHost& host);

 private:
  std::u16string TypedText(XKeyEvent* event, KeySym* typed);

  XIM method_ = nullptr;
  XIC context_ = nullptr;
  Window focus_;
  // The virtual key each keycode's last press reported: its release reports the same one, even
  // when Num Lock changed in between and the keysym with it (a key must not stay down).
  std::array<int, 256> pressed_{};
};

}  // namespace platform::x11
