// Where the layer-drawn parts of a window lie (screen coordinates; empty when absent).
#pragma once

#include "platform/window/window_state.h"

namespace platform::wm {

struct NonClientGeometry {
  RECT caption;
  RECT closeBox;
  RECT menuBar;
  RECT client;
};

// Under WindowLock().
NonClientGeometry GeometryOf(Window* w);

}  // namespace platform::wm
