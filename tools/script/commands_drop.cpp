// drop WINDOW FILE...: files dropped on a window from another program, as a file manager hands
// them over: absolute paths, through the backend's host like a display's drop. The command
// returns once the receiver has finished with the drop: the Main Window opens each picture
// through requests to the worker, and between them both threads look at rest to a settle.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/window/inspect.h"
#include "tools/script/command.h"
#include "tools/script/inject.h"
#include "tools/script/settle.h"
#include "tools/script/windows.h"

namespace {

// Relative names are taken from the runner's current folder, which is the program's.
std::vector<std::string> AbsolutePaths(const Args& args, std::size_t from) {
  std::vector<std::string> paths;
  for (std::size_t i = from; i < args.size(); ++i) {
    paths.push_back(std::filesystem::absolute(args[i]).lexically_normal().string());
  }
  return paths;
}

// At the centre of the window's client area.
Outcome DropCommand(const RunnerOptions& options, const Args& args) {
  const NamedWindow named = NameWindow(args);
  if (named.window == nullptr) return Wrong(named.error);
  if (named.next >= args.size()) return Wrong("drop needs WINDOW and at least one FILE");
  platform::inspect::WindowInfo info;
  if (!platform::inspect::Describe(named.window, &info)) return Wrong("the window is gone");
  Input().FilesDropped(named.window, Centre(info.client), AbsolutePaths(args, named.next));
  if (PollUntil([] { return platform::inspect::UnfinishedDrops() == 0; }, options.timeoutMs)) {
    return Done();
  }
  return Failed("the window did not finish with the drop");
}

}  // namespace

void AddDropCommands(CommandTable* table) {
  table->push_back({"drop", DropCommand});
}
