// Picture commands: screenshot and save.
#include <cstdint>
#include <vector>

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

// The part of `capture` from (x, y) on, `width` x `height`; false when it does not lie inside.
bool Crop(platform::inspect::Capture* capture, int x, int y, int width, int height) {
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > capture->width ||
      y + height > capture->height)
    return false;
  std::vector<std::uint32_t> part;
  for (int row = y; row < y + height; ++row) {
    const auto from = capture->pixels.begin() + static_cast<std::ptrdiff_t>(row) * capture->width;
    part.insert(part.end(), from + x, from + x + width);
  }
  *capture = {width, height, std::move(part)};
  return true;
}

// save WINDOW FILE [X Y W H]: the window's whole outer surface, or its rectangle at (X, Y) of
// W x H, in surface coordinates (a part that leaves out what differs between runs, such as a
// folder's path).
Outcome SaveCommand(const RunnerOptions&, const Args& args) {
  const NamedWindow named = NameWindow(args);
  if (named.window == nullptr) return Wrong(named.error);
  const std::size_t rest = args.size() - named.next;
  if (rest != 1 && rest != 5) return Wrong("save needs WINDOW FILE [X Y W H]");
  platform::inspect::Capture capture = platform::inspect::CaptureWindow(named.window);
  if (rest == 5) {
    int part[4];
    for (int i = 0; i < 4; ++i) {
      if (!ParseInt(args[named.next + 1 + i], &part[i])) return Wrong("save: X Y W H are numbers");
    }
    if (!Crop(&capture, part[0], part[1], part[2], part[3]))
      return Wrong("save: the rectangle leaves the window");
  }
  return WriteCapture(capture, args[named.next]);
}

}  // namespace

// Neither command settles first, so a script that wants earlier input to show in the picture has
// to settle before it.
void AddFileCommands(CommandTable* table) {
  table->push_back({"screenshot", ScreenshotCommand});
  table->push_back({"save", SaveCommand});
}
