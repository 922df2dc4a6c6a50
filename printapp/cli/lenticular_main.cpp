// guvkit-lenticular: lenticular prints from the command line. Start reading at main: it
// hands the words after the subcommand to interlace, pitch-test or info.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "printapp/cli/command_line.h"
#include "printapp/cli/interlace_command.h"

namespace {

constexpr char kVersion[] = "guvkit-lenticular 1.0";

constexpr char kUsage[] =
    "usage: guvkit-lenticular COMMAND [OPTIONS]\n"
    "  interlace    interlace N views into a print file at the printer's resolution\n"
    "  pitch-test   a sheet of strips to find the lens's true pitch\n"
    "  info         a print file's size, resolution and lens settings\n"
    "guvkit-lenticular COMMAND --help tells a command's options; --version the version.\n";

// main searches this table by name. A new subcommand needs a row here and a line in kUsage, which
// is written out by hand.
constexpr struct {
  const char* name;
  int (*run)(const std::vector<std::string>&);
} kCommands[] = {{"interlace", printapp::RunInterlace},
                 {"pitch-test", printapp::RunPitchTest},
                 {"info", printapp::RunInfo}};

}  // namespace

int main(int argc, char** argv) {
  // Must come first, since the tests below read argv[1]. A call without words is an error and
  // prints the usage on stderr; asked for with --help, the same text goes to stdout with status 0.
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return printapp::kUsageError;
  }
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::puts(kVersion);
    return 0;
  }
  // Skips the program's name and the subcommand. With argc 2 both ends are equal and the
  // subcommand gets an empty list.
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (const auto& command : kCommands)
    if (std::strcmp(argv[1], command.name) == 0) return command.run(args);
  std::fprintf(stderr, "guvkit-lenticular: unknown command '%s'\n%s", argv[1], kUsage);
  return printapp::kUsageError;
}
