// The GUI program's entry: the framework on the X display. Without a display it says so and
// names the program's script runner, which needs none.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/backend/x11/x11.h"
#include "platform/window/platform_host.h"
#include "runtime/runtime.h"

#ifndef GUVKIT_PROGRAM_NAME
#error "GUVKIT_PROGRAM_NAME names the GUI program (set by guvkit_add_program)"
#endif
#ifndef GUVKIT_SCRIPT_NAME
#error "GUVKIT_SCRIPT_NAME names its script runner (set by guvkit_add_program)"
#endif

int main() {
  std::unique_ptr<platform::Backend> display = platform::CreateX11Backend();
  if (!display) {
    const char* name = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "%s: no display could be opened (DISPLAY is %s).\n"
                 "To run the program without a display, run a script: %s SCRIPT\n",
                 GUVKIT_PROGRAM_NAME, name != nullptr ? name : "not set", GUVKIT_SCRIPT_NAME);
    return 1;
  }
  platform::InstallBackend(std::move(display), platform::PlatformHost());
  const int code = GuvkitMain();
  // A worker that did not end within the exit wait goes on running; ending the process here
  // ends it with the process, without running the static destructors under it.
  std::fflush(nullptr);
  std::_Exit(code);
}
