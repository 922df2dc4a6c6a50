// Injected pointer and key input.
#include "tools/script/inject.h"

#include <algorithm>
#include <cstdlib>

#include "platform/window/platform_host.h"
#include "platform/window/window.h"
#include "tools/script/keys.h"

namespace {
constexpr int kDragStep = 4;
platform::POINT LastPointer;
std::uint64_t Given = 0;
}  // namespace

// The count rises when the host is fetched, not when an event is sent: call this once per event
// and keep no reference, or later events go uncounted.
platform::BackendHost& Input() {
  ++Given;
  return platform::InjectedInput();
}

std::uint64_t InputGiven() {
  return Given;
}

platform::POINT Centre(const platform::RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void HoldModifiers(const Modifiers& modifiers, bool down) {
  if (modifiers.ctrl) Input().KeyChanged(platform::VK_CONTROL, down, u"");
  if (modifiers.shift) Input().KeyChanged(platform::VK_SHIFT, down, u"");
}

void PointerTo(platform::POINT at) {
  LastPointer = at;
  Input().PointerMoved(at.x, at.y);
}

// The move comes first and also sets LastPointer, which Drag relies on when it has no steps to
// make.
void Press(platform::input::Button button, platform::POINT at) {
  PointerTo(at);
  Input().ButtonChanged(button, true, at.x, at.y);
}

void Release(platform::input::Button button, platform::POINT at) {
  Input().ButtonChanged(button, false, at.x, at.y);
}

void Click(platform::POINT at, platform::input::Button button, bool twice, const Modifiers& mods) {
  HoldModifiers(mods, true);
  for (int n = twice ? 2 : 1; n > 0; --n) {
    Press(button, at);
    Release(button, at);
  }
  HoldModifiers(mods, false);
}

// The longer axis sets the number of steps, rounded up so that none exceeds kDragStep. For (10,
// -3) that is max(3, 1) = 3 steps, to offsets (3, -1), (6, -2) and (10, -3). Multiplying before
// dividing makes the last step land exactly on the target.
void StepPointer(platform::POINT from, int dx, int dy) {
  const int steps = std::max((std::abs(dx) + kDragStep - 1) / kDragStep,
                             (std::abs(dy) + kDragStep - 1) / kDragStep);
  for (int i = 1; i <= steps; ++i) {
    PointerTo({from.x + dx * i / steps, from.y + dy * i / steps});
  }
}

void Drag(platform::POINT from, int dx, int dy, const Modifiers& mods, bool hold) {
  HoldModifiers(mods, true);
  Press(platform::input::Button::kLeft, from);
  StepPointer(from, dx, dy);
  // LastPointer is the end of the path, or `from` when dx and dy are 0. With `hold` the modifiers
  // are still let go below; only the button stays down.
  if (!hold) Release(platform::input::Button::kLeft, LastPointer);
  HoldModifiers(mods, false);
}

void Hover(platform::POINT to) {
  platform::POINT from;
  platform::GetCursorPos(&from);
  StepPointer(from, to.x - from.x, to.y - from.y);
}

void TapKey(int vk, const std::u16string& text, const Modifiers& mods) {
  HoldModifiers(mods, true);
  Input().KeyChanged(vk, true, text);
  Input().KeyChanged(vk, false, u"");
  HoldModifiers(mods, false);
}

void TypeText(const std::u16string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A high surrogate takes the next unit with it: for D83D DE00 one tap carries both, and the
    // extra ++i below skips DE00.
    const bool pair = text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size();
    const std::u16string character = text.substr(i, pair ? 2 : 1);
    // Shift is held for A to Z only; any other character arrives through the tap's text without
    // it.
    const bool capital = text[i] >= u'A' && text[i] <= u'Z';
    TapKey(KeyForCharacter(text[i]), character, {false, capital});
    if (pair) ++i;
  }
}
