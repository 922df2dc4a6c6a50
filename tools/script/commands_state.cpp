// State commands: state, expect-state, wait-state.
#include <fstream>

#include "tools/script/command.h"
#include "tools/script/settle.h"
#include "tools/script/state.h"

namespace {

// state FILE
Outcome StateCommand(const RunnerOptions&, const Args& args) {
  if (args.size() != 1) return Wrong("state needs FILE");
  std::ofstream out(args[0], std::ios::binary);
  out << BuildState().Text() << '\n';
  if (!out) return Wrong("cannot write " + args[0]);
  return Done();
}

// Empty when KEY has VALUE, else what it has instead.
std::string Mismatch(const std::string& key, const std::string& value) {
  const Json state = BuildState();
  const Json* found = state.Find(key);
  if (found == nullptr) return "the state has no " + key;
  if (found->Plain() == value) return {};
  return key + " is " + found->Text() + ", not " + value;
}

// expect-state KEY VALUE
Outcome ExpectStateCommand(const RunnerOptions&, const Args& args) {
  if (args.size() != 2) return Wrong("expect-state needs KEY VALUE");
  const std::string mismatch = Mismatch(args[0], args[1]);
  return mismatch.empty() ? Done() : Failed(mismatch);
}

// wait-state KEY VALUE: settles until KEY has VALUE (for a worker that is busy on purpose,
// where a plain settle would wait for its end).
Outcome WaitStateCommand(const RunnerOptions& options, const Args& args) {
  if (args.size() != 2) return Wrong("wait-state needs KEY VALUE");
  if (SettleUntil([&] { return Mismatch(args[0], args[1]).empty(); }, options.timeoutMs)) {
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
