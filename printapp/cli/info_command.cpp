// guvkit-lenticular info: a file's size, resolution and lens settings.
#include <cstdio>

#include "print/print_info.h"
#include "printapp/cli/command_line.h"
#include "printapp/cli/interlace_command.h"

namespace printapp {

// Returns 0 after printing to stdout; a bad command line and an unreadable file both go to stderr
// with status 2.
int RunInfo(const std::vector<std::string>& args) {
  const std::vector<OptionSpec> options = {{"help", "", "this text"}};
  UsageFailure failure;
  const std::optional<ParsedLine> line = ParseLine(args, options, &failure);
  // The parse result is tested first, since the other conditions read through it. With --help the
  // number of files does not matter.
  if (!line || (!line->Has("help") && line->arguments.size() != 1)) {
    std::fprintf(stderr, "guvkit-lenticular info: %s\n",
                 line ? "name one file: guvkit-lenticular info FILE" : failure.message.c_str());
    return kUsageError;
  }
  if (line->Has("help")) {
    std::printf(
        "usage: guvkit-lenticular info FILE\n"
        "Says a print file's size, resolution and the lens settings it was made with.\n");
    return 0;
  }
  std::string why;
  const auto info = print::ReadPrintFileInfo(line->arguments[0], &why);
  if (!info) {
    std::fprintf(stderr, "guvkit-lenticular info: %s\n", why.c_str());
    return kUsageError;
  }
  std::printf("%s: %s, %d x %d pixels\n", line->arguments[0].c_str(), info->format.c_str(),
              info->width, info->height);
  // Both resolutions are divisors, so the size in millimetres is printed only when both are above
  // zero: 5906 pixels at 600 dpi are 5906 * 25.4 / 600 = 250.02 mm.
  if (info->dpiX > 0 && info->dpiY > 0)
    std::printf("resolution %.2f x %.2f dpi: %.2f x %.2f mm\n", info->dpiX, info->dpiY,
                info->width * 25.4 / info->dpiX, info->height * 25.4 / info->dpiY);
  else
    std::printf("resolution: none stored\n");
  // A file without lens settings is no error; the line is simply left out.
  if (!info->lensSettings.empty()) std::printf("lens: %s\n", info->lensSettings.c_str());
  return 0;
}

}  // namespace printapp
