// The script loop and the end of the program.
#include "tools/script/runner.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "tools/script/inject.h"
#include "tools/script/log.h"
#include "tools/script/program.h"
#include "tools/script/program_up.h"
#include "tools/script/quoted.h"
#include "tools/script/settle.h"

namespace {
constexpr int kBriefSettleMs = 2000;
}

bool CheckCommands(const std::vector<ScriptLine>& lines, std::string* error) {
  for (const ScriptLine& line : lines) {
    if (FindCommand(line.words[0]) == nullptr) {
      *error = "line " + std::to_string(line.number) + ": unknown command " + Quoted(line.words[0]);
      return false;
    }
  }
  return true;
}

int RunScript(const std::vector<ScriptLine>& lines, const RunnerOptions& options) {
  SetLogPlace("before line 1");
  std::string missing;
  if (!WaitForProgramUp(options.timeoutMs, &missing)) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", options.timeoutMs / 1000.0);
    Log(std::string("the program was not up within ") + seconds + " s: " + missing);
    return 1;
  }
  for (const ScriptLine& line : lines) {
    SetLogPlace("line " + std::to_string(line.number));
    const Command* command = FindCommand(line.words[0]);
    const Args args(line.words.begin() + 1, line.words.end());
    const Outcome outcome = command->run(options, args);
    if (outcome.status != 0) {
      Log(outcome.message);
      return outcome.status;
    }
  }
  return 0;
}

int EndProgram(const RunnerOptions& options) {
  if (ProgramEnded()) return 0;
  SetLogPlace("ending the program");
  // Let the last lines' input arrive (a popup menu opening) without waiting long for a worker
  // that does not rest.
  const int brief = std::min(options.timeoutMs, kBriefSettleMs);
  Settle(brief);
  for (int tries = 0; !platform::inspect::OpenPopupMenus().empty() && tries < 8; ++tries) {
    TapKey(platform::VK_ESCAPE, u"\x1b", {});
    Settle(brief);
  }
  const Command* exit = FindCommand("exit");
  if (exit->run(options, {}).status != 0) {
    // No Main Window: the program is still in its start-up (a message box); its OK ends it.
    FindCommand("dialog-ok")->run(options, {});
  }
  if (WaitForProgramEnd(options.timeoutMs)) return 0;
  Log("the program did not end after Exit");
  return 1;
}
