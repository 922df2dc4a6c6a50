// Input as a person gives it, fed to the installed backend's host (platform_host.h) exactly
// as a real display's events are.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "platform/window/input.h"
#include "platform/window/platform_host.h"

struct Modifiers {
  bool ctrl = false;
  bool shift = false;
};

// The host that every injected event goes to; each use counts as input given.
platform::BackendHost& Input();
// How many events have been given so far (settling skips a wait when none came since).
std::uint64_t InputGiven();

platform::POINT Centre(const platform::RECT& rect);
void HoldModifiers(const Modifiers& modifiers, bool down);
void PointerTo(platform::POINT at);
void Press(platform::input::Button button, platform::POINT at);
void Release(platform::input::Button button, platform::POINT at);
void Click(platform::POINT at, platform::input::Button button, bool twice, const Modifiers& mods);
// Moves the pointer from `from` by (dx, dy) in steps of at most 4 pixels on each axis (none
// when it is already there).
void StepPointer(platform::POINT from, int dx, int dy);
// Presses at `from`, moves by (dx, dy) in steps, and releases unless `hold` (the button then
// stays down until a `release`).
void Drag(platform::POINT from, int dx, int dy, const Modifiers& mods, bool hold);
// Moves the pointer in steps from where it is to `to`, with no button pressed.
void Hover(platform::POINT to);
// Presses and releases a key; `text` is what the press types.
void TapKey(int vk, const std::u16string& text, const Modifiers& mods);
// One key press per character of `text` (a surrogate pair is one character).
void TypeText(const std::u16string& text);
