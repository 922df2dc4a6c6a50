// The X display of the benchmarks, in builds with the X11 backend.
#include "bench/support/x11_display.h"

#include "platform/backend/x11/x11.h"

std::unique_ptr<platform::Backend> OpenX11Display() {
  return platform::CreateX11Backend();
}
