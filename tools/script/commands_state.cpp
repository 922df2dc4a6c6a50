// State commands: state, expect-state, wait-state.
#include "tools/script/command.h"
#include "tools/script/file_output.h"
#include "tools/script/quoted.h"
#include "tools/script/settle.h"
#include "tools/script/state.h"

namespace {

// state FILE
Outcome StateCommand(const RunnerOptions&, const Args& args) {
  if (args.size() != 1) return Wrong("state needs FILE");
  return WriteWholeFile(args[0], BuildState().Text() + '\n');
}

// Empty when KEY has VALUE, else what it has instead.
std::string Mismatch(const std::string& key, const std::string& value) {
  const Json state = BuildStateFor(key);
  const Json* found = state.Find(key);
  if (found == nullptr) return "the state has no " + Quoted(key);
  if (found->Plain() == value) return {};
  return key + " is " + found->Text() + ", not " + Quoted(value);
}

// expect-state KEY VALUE
Outcome ExpectStateCommand(const RunnerOptions&, const Args& args) {
  if (args.size() != 2) return Wrong("expect-state needs KEY VALUE");
  const std::string mismatch = Mismatch(args[0], args[1]);
  return mismatch.empty() ? Done() : Failed(mismatch);
}

// wait-state KEY VALUE: waits until KEY has VALUE, looking while the worker is busy (what it is
// for: a plain settle would wait for the work's end).
Outcome WaitStateCommand(const RunnerOptions& options, const Args& args) {
  if (args.size() != 2) return Wrong("wait-state needs KEY VALUE");
  if (PollUntil([&] { return Mismatch(args[0], args[1]).empty(); }, options.timeoutMs)) {
    return Done();
  }
  return Failed("timed out: " + Mismatch(args[0], args[1]));
}

}  // namespace

void AddStateCommands(CommandTable* table) {
  table->push_back({"state", StateCommand});
  table->push_back({"expect-state", ExpectStateCommand});
  table->push_back({"wait-state", WaitStateCommand});
}
