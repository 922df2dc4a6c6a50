// Injected pointer and key input.
#include "tools/script/inject.h"

#include <algorithm>
#include <cstdlib>

#include "platform/window/window.h"

namespace {
constexpr int kDragStep = 4;
platform::POINT LastPointer;
}  // namespace

platform::POINT Centre(const platform::RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void HoldModifiers(const Modifiers& modifiers, bool down) {
  if (modifiers.ctrl) platform::input::KeyChanged(platform::VK_CONTROL, down);
  if (modifiers.shift) platform::input::KeyChanged(platform::VK_SHIFT, down);
}

void PointerTo(platform::POINT at) {
  LastPointer = at;
  platform::input::PointerMoved(at.x, at.y);
}

void Press(platform::input::Button button, platform::POINT at) {
  PointerTo(at);
  platform::input::ButtonChanged(button, true, at.x, at.y);
}

void Release(platform::input::Button button, platform::POINT at) {
  platform::input::ButtonChanged(button, false, at.x, at.y);
}

void Click(platform::POINT at, platform::input::Button button, bool twice, const Modifiers& mods) {
  HoldModifiers(mods, true);
  for (int n = twice ? 2 : 1; n > 0; --n) {
    Press(button, at);
    Release(button, at);
  }
  HoldModifiers(mods, false);
}

void Drag(platform::POINT from, int dx, int dy, const Modifiers& mods, bool hold) {
  HoldModifiers(mods, true);
  Press(platform::input::Button::kLeft, from);
  const int steps = std::max((std::abs(dx) + kDragStep - 1) / kDragStep,
                             (std::abs(dy) + kDragStep - 1) / kDragStep);
  for (int i = 1; i <= steps; ++i) {
    PointerTo({from.x + dx * i / steps, from.y + dy * i / steps});
  }
  if (!hold) Release(platform::input::Button::kLeft, LastPointer);
  HoldModifiers(mods, false);
}

void TapKey(int vk, const std::u16string& text, const Modifiers& mods) {
  HoldModifiers(mods, true);
  platform::input::KeyChanged(vk, true, text);
  platform::input::KeyChanged(vk, false);
  HoldModifiers(mods, false);
}
