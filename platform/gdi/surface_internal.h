// What the graphics layer itself reads of the screen.
#pragma once

#include "platform/types.h"

namespace platform::gdi {

SIZE ScreenSize();

}  // namespace platform::gdi
