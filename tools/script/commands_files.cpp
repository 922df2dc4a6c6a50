// Picture commands: screenshot and save.
#include "platform/window/inspect.h"
#include "tools/script/command.h"
#include "tools/script/png_writer.h"
#include "tools/script/windows.h"

namespace {

Outcome WriteCapture(const platform::inspect::Capture& capture, const std::string& path) {
  return WritePng(path, capture.width, capture.height, capture.pixels);
}

// screenshot FILE
Outcome ScreenshotCommand(const RunnerOptions&, const Args& args) {
  if (args.size() != 1) return Wrong("screenshot needs FILE");
  return WriteCapture(platform::inspect::CaptureScreen(), args[0]);
}

// save WINDOW FILE: the window's whole outer surface.
Outcome SaveCommand(const RunnerOptions&, const Args& args) {
  const NamedWindow named = NameWindow(args);
  if (named.window == nullptr) return Wrong(named.error);
  if (named.next + 1 != args.size()) return Wrong("save needs WINDOW FILE");
  return WriteCapture(platform::inspect::CaptureWindow(named.window), args[named.next]);
}

}  // namespace

void AddFileCommands(CommandTable* table) {
  table->push_back({"screenshot", ScreenshotCommand});
  table->push_back({"save", SaveCommand});
}
