// Synchronisation commands: settle and sleep.
#include <chrono>
#include <string>
#include <thread>

#include "tools/script/command.h"
#include "tools/script/settle.h"

namespace {

Outcome SettleCommand(const RunnerOptions& options, const Args& args) {
  if (!args.empty()) return Wrong("settle takes no arguments");
  if (!Settle(options.timeoutMs))
    return Failed(std::string("settle timed out: ") + SettleShortfall());
  return Done();
}

// Blocks the script's thread for the whole time and never looks at options.timeoutMs, so a sleep
// may outlast --timeout.
Outcome SleepCommand(const RunnerOptions&, const Args& args) {
  int ms = 0;
  // The tests run left to right, so args[0] is read only when there is exactly one word; 0 passes.
  if (args.size() != 1 || !ParseInt(args[0], &ms) || ms < 0) return Wrong("sleep needs MS");
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  return Done();
}

}  // namespace

void AddSyncCommands(CommandTable* table) {
  table->push_back({"settle", SettleCommand});
  table->push_back({"sleep", SleepCommand});
}
