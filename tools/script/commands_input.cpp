// Pointer and keyboard commands: click, caption-click, move, hover, resize, release, wheel, key,
// type.
#include <string_view>

#include "platform/text/codepage.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "tools/script/command.h"
#include "tools/script/coordinates.h"
#include "tools/script/inject.h"
#include "tools/script/keys.h"
#include "tools/script/quoted.h"
#include "tools/script/settle.h"
#include "tools/script/uncover.h"
#include "tools/script/windows.h"

namespace {

using platform::input::Button;

// Left is the default and is never looked for. When several buttons are named, right wins over
// middle and both win over left, so "left right" presses the right button.
Button ButtonFrom(const Args& args, std::size_t from) {
  if (HasFlag(args, from, "right")) return Button::kRight;
  if (HasFlag(args, from, "middle")) return Button::kMiddle;
  return Button::kLeft;
}

// The order is ctrl, then shift. A command that does not list a modifier in its OnlyFlags call has
// already refused it, so that member stays false there.
Modifiers ModifiersFrom(const Args& args, std::size_t from) {
  return {HasFlag(args, from, "ctrl"), HasFlag(args, from, "shift")};
}

// Checks that every word from `from` on is one of `allowed`.
bool OnlyFlags(const Args& args, std::size_t from, std::initializer_list<std::string_view> allowed,
               std::string* error) {
  // With no words left the loop does not run and the check passes. A repeated flag is accepted
  // too; the error names the first unknown word.
  for (std::size_t i = from; i < args.size(); ++i) {
    bool known = false;
    for (std::string_view flag : allowed) known = known || args[i] == flag;
    if (!known) {
      *error = "unexpected argument: " + Quoted(args[i]);
      return false;
    }
  }
  return true;
}

// The bounds test comes first, so a short command line is never read past its end. After a false
// result the outputs are not to be used: the first may be set although the second failed.
bool TwoInts(const Args& args, std::size_t at, int* a, int* b) {
  return at + 1 < args.size() && ParseInt(args[at], a) && ParseInt(args[at + 1], b);
}

platform::inspect::WindowInfo Info(platform::HWND window) {
  platform::inspect::WindowInfo info;
  platform::inspect::Describe(window, &info);
  return info;
}

// A drag by (dx, dy) from `from` must end on a coordinate.
Outcome BeyondDragEnd(platform::POINT from, int dx, int dy) {
  // Only whether the end can be reached matters here; the point itself is dropped. Callers ask
  // before they uncover the window or press a button, so a refused drag sends no input.
  platform::POINT end;
  if (OffsetPoint(from, dx, dy, &end)) return Done();
  return BeyondCoordinates("the end of a drag by (" + std::to_string(dx) + ", " +
                           std::to_string(dy) + ")");
}

// click WINDOW X Y [left|right|middle] [double] [ctrl] [shift]
Outcome ClickCommand(const RunnerOptions&, const Args& args) {
  // named.next is the index of the first word after the window's name, and all later positions
  // count from it. If it is 1, X is word 1, Y is word 2 and the flags start at word 3.
  const NamedWindow named = NameWindow(args);
  if (named.window == nullptr) return Wrong(named.error);
  std::string error;
  int x = 0, y = 0;
  if (!TwoInts(args, named.next, &x, &y)) return Wrong("click needs client coordinates X Y");
  if (!OnlyFlags(args, named.next + 2, {"left", "right", "middle", "double", "ctrl", "shift"},
                 &error)) {
    return Wrong(error);
  }
  platform::POINT at;
  // Uncover and Click both work on the converted point, so the conversion has to succeed before
  // either is called.
  const Outcome placed = ClientPoint(named.window, x, y, &at);
  if (placed.status != 0) return placed;
  const Outcome uncovered = Uncover(named.window, at);
  if (uncovered.status != 0) return uncovered;
  Click(at, ButtonFrom(args, named.next + 2), HasFlag(args, named.next + 2, "double"),
        ModifiersFrom(args, named.next + 2));
  return Done();
}

// Caption clicks, moves and the activation before a key all press at this point, the middle of the
// caption area.
platform::POINT CaptionPoint(platform::HWND window) {
  return Centre(platform::inspect::NonClient(window).caption);
}

// caption-click WINDOW [left|right]
Outcome CaptionClickCommand(const RunnerOptions&, const Args& args) {
  const NamedWindow named = NameWindow(args);
  if (named.window == nullptr) return Wrong(named.error);
  std::string error;
  if (!OnlyFlags(args, named.next, {"left", "right"}, &error)) return Wrong(error);
  const platform::POINT at = CaptionPoint(named.window);
  const Outcome uncovered = Uncover(named.window, at);
  if (uncovered.status != 0) return uncovered;
  Click(at, ButtonFrom(args, named.next), false, {});
  return Done();
}

// move WINDOW DX DY [ctrl] [hold]
Outcome MoveCommand(const RunnerOptions&, const Args& args) {
  const NamedWindow named = NameWindow(args);
  if (named.window == nullptr) return Wrong(named.error);
  std::string error;
  int dx = 0, dy = 0;
  if (!TwoInts(args, named.next, &dx, &dy)) return Wrong("move needs DX DY");
  if (!OnlyFlags(args, named.next + 2, {"ctrl", "hold"}, &error)) return Wrong(error);
  const platform::POINT from = CaptionPoint(named.window);
  // The distance is tested from the same caption point at which the drag will start.
  const Outcome end = BeyondDragEnd(from, dx, dy);
  if (end.status != 0) return end;
  const Outcome uncovered = Uncover(named.window, from);
  if (uncovered.status != 0) return uncovered;
  Drag(from, dx, dy, ModifiersFrom(args, named.next + 2), HasFlag(args, named.next + 2, "hold"));
  return Done();
}

// hover WINDOW X Y: the pointer moves to client coordinates X, Y with no button down.
Outcome HoverCommand(const RunnerOptions&, const Args& args) {
  const NamedWindow named = NameWindow(args);
  if (named.window == nullptr) return Wrong(named.error);
  int x = 0, y = 0;
  if (!TwoInts(args, named.next, &x, &y)) return Wrong("hover needs client coordinates X Y");
  // TwoInts has shown that X and Y exist, so if the counts differ there is at least one more word
  // and the index below is valid.
  if (named.next + 2 != args.size()) {
    return Wrong("unexpected argument: " + Quoted(args[named.next + 2]));
  }
  platform::POINT at;
  const Outcome placed = ClientPoint(named.window, x, y, &at);
  if (placed.status != 0) return placed;
  const Outcome uncovered = Uncover(named.window, at);
  if (uncovered.status != 0) return uncovered;
  Hover(at);
  return Done();
}

// A point inside the frame on the named edge or corner, one pixel in from the outside.
bool EdgePoint(const platform::RECT& r, std::string_view edge, platform::POINT* at) {
  // The right and bottom of a RECT lie just outside it, so the last pixel is at right - 1 and one
  // pixel further in is right - 2. A frame from 100 to 300 gives left 101, right 298 and midX 200.
  const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
  const int left = r.left + 1, right = r.right - 2, top = r.top + 1, bottom = r.bottom - 2;
  if (edge == "left")
    *at = {left, midY};
  else if (edge == "right")
    *at = {right, midY};
  else if (edge == "top")
    *at = {midX, top};
  else if (edge == "bottom")
    *at = {midX, bottom};
  else if (edge == "topleft")
    *at = {left, top};
  else if (edge == "topright")
    *at = {right, top};
  else if (edge == "bottomleft")
    *at = {left, bottom};
  else if (edge == "bottomright")
    *at = {right, bottom};
  else
    return false;
  return true;
}

// close WINDOW: a click on the window's close box.
Outcome CloseCommand(const RunnerOptions&, const Args& args) {
  const NamedWindow named = NameWindow(args);
  if (named.window == nullptr) return Wrong(named.error);
  if (named.next != args.size()) return Wrong("unexpected argument: " + Quoted(args[named.next]));
  const platform::RECT box = platform::inspect::NonClient(named.window).closeBox;
  // An empty rectangle means there is no close box; without this test the click would go to the
  // centre of an empty area.
  if (box.right <= box.left) return Wrong("the window has no close box");
  const Outcome uncovered = Uncover(named.window, Centre(box));
  if (uncovered.status != 0) return uncovered;
  Click(Centre(box), Button::kLeft, false, {});
  return Done();
}

// resize WINDOW EDGE DX DY
Outcome ResizeCommand(const RunnerOptions&, const Args& args) {
  const NamedWindow named = NameWindow(args);
  if (named.window == nullptr) return Wrong(named.error);
  platform::POINT at;
  // The word count is tested before the edge is read. The point comes from the window's outer
  // rectangle, not its client area, because the frame is what gets dragged.
  if (named.next >= args.size() || !EdgePoint(Info(named.window).rect, args[named.next], &at)) {
    return Wrong("resize needs an edge: left, right, top, bottom or a corner");
  }
  int dx = 0, dy = 0;
  // Exactly three words must follow the window: the edge at named.next, then DX and DY. Anything
  // more is refused, as resize takes no flags.
  if (!TwoInts(args, named.next + 1, &dx, &dy) || named.next + 3 != args.size()) {
    return Wrong("resize needs EDGE DX DY");
  }
  const Outcome end = BeyondDragEnd(at, dx, dy);
  if (end.status != 0) return end;
  const Outcome uncovered = Uncover(named.window, at);
  if (uncovered.status != 0) return uncovered;
  Drag(at, dx, dy, {}, false);
  return Done();
}

// release [left|right|middle]: ends a `move ... hold`.
Outcome ReleaseCommand(const RunnerOptions&, const Args& args) {
  std::string error;
  if (!OnlyFlags(args, 0, {"left", "right", "middle"}, &error)) return Wrong(error);
  platform::POINT at;
  // The button goes up where the pointer is now, so the release adds no movement to the drag it
  // ends.
  platform::GetCursorPos(&at);
  Release(ButtonFrom(args, 0), at);
  return Done();
}

// Activates a window the way a person does: a click on its caption.
Outcome Activate(platform::HWND window) {
  const platform::POINT at = CaptionPoint(window);
  const Outcome uncovered = Uncover(window, at);
  // Status 0 means only that the click was sent, not that the program has handled it; a caller
  // that depends on the focus must settle afterwards.
  if (uncovered.status == 0) Click(at, Button::kLeft, false, {});
  return uncovered;
}

// key [ctrl+][shift+]NAME [WINDOW]
Outcome KeyCommand(const RunnerOptions& options, const Args& args) {
  if (args.empty()) return Wrong("key needs a key name");
  std::string_view name = args[0];
  Modifiers mods;
  // Prefixes are taken off one per pass, in either order, until a pass finds none: "shift+ctrl+a"
  // sets shift, then ctrl, and leaves "a". The view points into args[0], so nothing is copied.
  for (bool more = true; more;) {
    more = false;
    if (name.starts_with("ctrl+")) {
      mods.ctrl = more = true;
      name.remove_prefix(5);
    } else if (name.starts_with("shift+")) {
      mods.shift = more = true;
      name.remove_prefix(6);
    }
  }
  KeyStroke stroke;
  // The key is looked up before the window is activated, so an unknown name does not change the
  // focus.
  if (!LookUpKey(name, mods.ctrl, mods.shift, &stroke)) {
    return Wrong("unknown key: " + Quoted(name));
  }
  if (args.size() > 1) {
    const NamedWindow named = NameWindow(args, 1);
    if (named.window == nullptr) return Wrong(named.error);
    if (named.next != args.size()) return Wrong("unexpected argument: " + Quoted(args[named.next]));
    const Outcome activated = Activate(named.window);
    if (activated.status != 0) return activated;
    // Keys go to the window that has the focus when they are pressed, so the activating
    // click must have been handled first.
    if (!Settle(options.timeoutMs))
      return Failed("the window did not come to rest after activation");
  }
  // Without a WINDOW argument no click or settle comes before this, and the key goes to whatever
  // has the focus.
  TapKey(stroke.vk, stroke.text, mods);
  return Done();
}

// wheel WINDOW X Y DELTA [ctrl]: one wheel message at client coordinates X, Y.
Outcome WheelCommand(const RunnerOptions&, const Args& args) {
  const NamedWindow named = NameWindow(args);
  if (named.window == nullptr) return Wrong(named.error);
  int x = 0, y = 0, delta = 0;
  // TwoInts covers only X and Y, so the presence of DELTA is tested separately before it is read.
  if (!TwoInts(args, named.next, &x, &y) || named.next + 2 >= args.size() ||
      !ParseInt(args[named.next + 2], &delta)) {
    return Wrong("wheel needs client coordinates X Y and a DELTA");
  }
  // The wheel message carries the delta in 16 signed bits, as it does a coordinate.
  if (delta < kMinCoordinate || delta > kMaxCoordinate) {
    return Wrong("wheel: DELTA " + std::to_string(delta) + " lies beyond -32768 to 32767");
  }
  std::string error;
  if (!OnlyFlags(args, named.next + 3, {"ctrl"}, &error)) return Wrong(error);
  platform::POINT at;
  const Outcome placed = ClientPoint(named.window, x, y, &at);
  if (placed.status != 0) return placed;
  // Shift is fixed at false, since ctrl is the only flag this command accepts.
  const Modifiers mods{HasFlag(args, named.next + 3, "ctrl"), false};
  const Outcome uncovered = Uncover(named.window, at);
  if (uncovered.status != 0) return uncovered;
  // The pointer is brought to the place before the wheel turns. The modifiers then go down and up
  // around the turn: ctrl must be held while the wheel input is sent, and must be let go so that
  // it does not affect later commands.
  PointerTo(at);
  HoldModifiers(mods, true);
  Input().WheelTurned(delta, at.x, at.y);
  HoldModifiers(mods, false);
  return Done();
}

// type TEXT: one key press per character (a surrogate pair is one character).
Outcome TypeCommand(const RunnerOptions&, const Args& args) {
  if (args.size() != 1) return Wrong("type needs one TEXT argument (quote it if it has blanks)");
  // No window is named or activated here, so the text goes to the current focus; a script has to
  // put the focus in place and settle first.
  TypeText(platform::Utf8ToUtf16(args[0]));
  return Done();
}

}  // namespace

// Entries are appended, so whatever the table already holds is kept. The string is the word a
// script uses, and a new command in this group needs its line here to be reachable.
void AddInputCommands(CommandTable* table) {
  table->push_back({"click", ClickCommand});
  table->push_back({"caption-click", CaptionClickCommand});
  table->push_back({"move", MoveCommand});
  table->push_back({"hover", HoverCommand});
  table->push_back({"resize", ResizeCommand});
  table->push_back({"close", CloseCommand});
  table->push_back({"release", ReleaseCommand});
  table->push_back({"wheel", WheelCommand});
  table->push_back({"key", KeyCommand});
  table->push_back({"type", TypeCommand});
}
