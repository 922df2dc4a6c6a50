// The program's end: expect-exit.
#include "tools/script/command.h"
#include "tools/script/program.h"

namespace {

// expect-exit CODE: waits (bounded by --timeout) for the program to end by itself.
Outcome ExpectExitCommand(const RunnerOptions& options, const Args& args) {
  int code = 0;
  if (args.size() != 1 || !ParseInt(args[0], &code)) return Wrong("expect-exit needs CODE");
  if (!WaitForProgramEnd(options.timeoutMs)) return Failed("the program did not end");
  if (ProgramExitCode() != code) {
    return Failed("the program ended with " + std::to_string(ProgramExitCode()));
  }
  return Done();
}

}  // namespace

void AddProgramCommands(CommandTable* table) {
  table->push_back({"expect-exit", ExpectExitCommand});
}
