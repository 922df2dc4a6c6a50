// Builds without the X11 backend have no X display to benchmark on.
#include "bench/support/x11_display.h"

std::unique_ptr<platform::Backend> OpenX11Display() {
  return nullptr;
}
