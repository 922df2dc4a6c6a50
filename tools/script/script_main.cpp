// guvkit-script [--screen WxH] [--timeout SECONDS] SCRIPT|-
//
// Runs the program on the headless backend and drives it from a script; tools/script/README.md
// lists the commands, the state and the options. Exit status 0 all lines ran, 1 an expectation
// failed or a wait timed out, 2 the script is wrong.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/backend/headless/headless.h"
#include "platform/window/platform_host.h"
#include "tools/script/command.h"
#include "tools/script/coordinates.h"
#include "tools/script/program.h"
#include "tools/script/quoted.h"
#include "tools/script/runner.h"

namespace {

constexpr int kScriptWrong = 2;
// --timeout bounds: a millisecond at least (less would be no wait at all), a day at most.
constexpr double kMinTimeoutSeconds = 0.001;
constexpr double kMaxTimeoutSeconds = 86400;

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s [--screen WxH] [--timeout SECONDS] SCRIPT|-\n", program);
  return kScriptWrong;
}

// A whole decimal word in [1, max].
bool ParseSide(std::string_view word, int max, int* value) {
  return ParseInt(std::string(word), value) && *value >= 1 && *value <= max;
}

bool ParseScreen(std::string_view word, RunnerOptions* options, std::string* error) {
  const std::size_t x = word.find('x');
  if (x == std::string_view::npos ||
      !ParseSide(word.substr(0, x), kMaxScreenSide, &options->screenWidth) ||
      !ParseSide(word.substr(x + 1), kMaxScreenSide, &options->screenHeight)) {
    *error = "--screen " + Quoted(word) + ": needs WxH, each from 1 to " +
             std::to_string(kMaxScreenSide);
    return false;
  }
  return true;
}

bool ParseTimeout(const char* word, RunnerOptions* options, std::string* error) {
  char* end = nullptr;
  errno = 0;
  const double seconds = std::strtod(word, &end);
  if (end == word || *end != 0 || errno != 0 || !std::isfinite(seconds) ||
      seconds < kMinTimeoutSeconds || seconds > kMaxTimeoutSeconds) {
    char range[64];
    std::snprintf(range, sizeof range, "%g to %g", kMinTimeoutSeconds, kMaxTimeoutSeconds);
    *error = std::string("--timeout ") + Quoted(word) + ": needs SECONDS from " + range;
    return false;
  }
  options->timeoutMs = static_cast<int>(std::lround(seconds * 1000));
  return true;
}

bool ParseOptions(int argc, char** argv, RunnerOptions* options, std::string* script,
                  std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--screen" && i + 1 < argc) {
      if (!ParseScreen(argv[++i], options, error)) return false;
    } else if (arg == "--timeout" && i + 1 < argc) {
      if (!ParseTimeout(argv[++i], options, error)) return false;
    } else if (script->empty() && (arg == "-" || (!arg.empty() && arg[0] != '-'))) {
      *script = arg;
    } else {
      return false;
    }
  }
  return !script->empty();
}

// The whole script; false with why when it cannot be read to its end (a directory, a read
// error), so that a script is never run in part.
bool ReadScript(const std::string& name, std::string* text, std::string* error) {
  std::FILE* file = name == "-" ? stdin : std::fopen(name.c_str(), "rb");
  int why = file == nullptr ? errno : 0;
  char buffer[65536];
  while (why == 0) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
    text->append(buffer, got);
    if (got < sizeof buffer) {
      if (std::ferror(file)) why = errno != 0 ? errno : EIO;
      break;
    }
  }
  if (file != nullptr && file != stdin) std::fclose(file);
  if (why == 0) return true;
  *error = "cannot read " + Quoted(name) + ": " + std::strerror(why);
  return false;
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
  if (!ParseOptions(argc, argv, &options, &name, &error)) {
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    return Usage(argv[0]);
  }
  if (!ReadScript(name, &text, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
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
