// What the graphics layer itself reads of the screen.
#pragma once

#include "platform/types.h"

namespace platform::gdi {

struct Bitmap;

SIZE ScreenSize();
// Adds `rect` (clipped by the caller) to a surface's damage, under its lock; tells the damage
// listener when the surface had none.
void AddDamage(Bitmap& surface, const RECT& rect);

}  // namespace platform::gdi
