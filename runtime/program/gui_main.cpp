// The GUI program's entry: the framework on the X display. Without a display it says so and
// names the program's script runner, which needs none.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/backend/backend.h"
#include "platform/backend/x11/x11.h"
#include "runtime/guvkit_main.h"
#include "runtime/program/program_names.h"

int main() {
  std::unique_ptr<platform::Backend> display = platform::CreateX11Backend();
  if (!display) {
    const char* name = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "%s: no display could be opened (DISPLAY is %s).\n"
                 "To run the program without a display, run a script: %s SCRIPT\n",
                 GuvkitProgramName, name != nullptr ? name : "not set", GuvkitScriptName);
    return 1;
  }
  platform::InstallBackend(std::move(display));
  const int code = GuvkitMain();
  // A worker that did not end within the exit wait goes on running; ending the process here
  // ends it with the process, without running the static destructors under it.
  std::fflush(nullptr);
  std::_Exit(code);
}
