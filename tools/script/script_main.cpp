// guvkit-script [--screen WxH] [--timeout SECONDS] SCRIPT|-
//
// Runs the program on the headless backend and drives it from a script (see
// /work/shared/SCRIPTING.md for the commands). Exit status 0 all lines ran, 1 an expectation
// failed or a wait timed out, 2 the script is wrong.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/window/platform_host.h"
#include "tools/script/program.h"
#include "tools/script/runner.h"

namespace {

constexpr int kScriptWrong = 2;

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s [--screen WxH] [--timeout SECONDS] SCRIPT|-\n", program);
  return kScriptWrong;
}

bool ParseOptions(int argc, char** argv, RunnerOptions* options, std::string* script) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--screen" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &options->screenWidth, &options->screenHeight) != 2 ||
          options->screenWidth <= 0 || options->screenHeight <= 0) {
        return false;
      }
    } else if (arg == "--timeout" && i + 1 < argc) {
      const double seconds = std::atof(argv[++i]);
      if (seconds <= 0) return false;
      options->timeoutMs = static_cast<int>(seconds * 1000);
    } else if (script->empty() && (arg == "-" || arg[0] != '-')) {
      *script = arg;
    } else {
      return false;
    }
  }
  return !script->empty();
}

bool ReadScript(const std::string& name, std::string* text) {
  if (name == "-") {
    *text = std::string(std::istreambuf_iterator<char>(std::cin), {});
    return true;
  }
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  *text = all.str();
  return true;
}

// The process ends here even when a worker that ignored Exit still runs (it ends with the
// process), without running static destructors under it.
[[noreturn]] void Finish(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
  RunnerOptions options;
  std::string name, text, error;
  if (!ParseOptions(argc, argv, &options, &name)) return Usage(argv[0]);
  if (!ReadScript(name, &text)) {
    std::fprintf(stderr, "cannot read %s\n", name.c_str());
    return kScriptWrong;
  }
  std::vector<ScriptLine> lines;
  if (!ParseScript(text, &lines, &error) || !CheckCommands(lines, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return kScriptWrong;
  }
  platform::InstallBackend(
      platform::CreateHeadlessBackend(options.screenWidth, options.screenHeight),
      platform::PlatformHost());
  StartProgram();
  const int status = RunScript(lines, options);
  const int ended = EndProgram(options);
  Finish(status != 0 ? status : ended);
}
