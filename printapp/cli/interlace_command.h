// The three subcommands of guvkit-lenticular. Each takes its words after the subcommand's
// name and returns the process's exit status: 0 done, 1 the file could not be written to the
// end, 2 a bad command line, value or input (nothing is written then).
#pragma once

#include <string>
#include <vector>

namespace printapp {

struct CommonFlags {
  bool quiet = false;
};

int RunInterlace(const std::vector<std::string>& args);
int RunPitchTest(const std::vector<std::string>& args);
int RunInfo(const std::vector<std::string>& args);

}  // namespace printapp
