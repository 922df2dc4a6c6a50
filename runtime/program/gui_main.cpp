// The GUI program's entry: the framework on the X display. Without a display it says so and
// names the program's script runner, which needs none.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/backend/x11/x11.h"
#include "platform/window/platform_host.h"
#include "runtime/guvkit_main.h"
#include "runtime/program/program_names.h"

namespace {

// The script runner is built beside the GUI program and is not on the PATH: it is named by a
// path that can be typed as it stands, relative when it lies below the current folder.
std::string ScriptRunnerPath() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path runner =
      fs::read_symlink("/proc/self/exe", error).parent_path() / GuvkitScriptName;
  if (error) return GuvkitScriptName;
  const fs::path here = fs::current_path(error);
  if (error) return runner.string();
  const fs::path relative = runner.lexically_relative(here);
  if (relative.empty() || *relative.begin() == "..") return runner.string();
  return (fs::path(".") / relative).string();
}

}  // namespace

int main() {
  // A person can set the program's scale on a high-resolution screen apart from the desktop's.
  std::unique_ptr<platform::Backend> display = platform::CreateX11Backend("GUVKIT_SCALE");
  if (!display) {
    const char* name = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "%s: no display could be opened (DISPLAY is %s).\n"
                 "To run the program without a display, run a script: %s SCRIPT\n",
                 GuvkitProgramName, name != nullptr ? name : "not set", ScriptRunnerPath().c_str());
    return 1;
  }
  platform::InstallBackend(std::move(display), platform::PlatformHost());
  const int code = GuvkitMain();
  // A worker that did not end within the exit wait goes on running; ending the process here
  // ends it with the process, without running the static destructors under it.
  std::fflush(nullptr);
  std::_Exit(code);
}
