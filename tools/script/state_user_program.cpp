// The user program's section of the state: whatever its registered writer adds.
#include "tools/script/state.h"
#include "tools/script/user_program_state.h"

namespace {

// Constant-initialised, so a registration from another file's initialiser always finds it.
UserProgramStateWriter RegisteredWriter = nullptr;

}  // namespace

bool SetUserProgramStateWriter(UserProgramStateWriter writer) {
  RegisteredWriter = writer;
  return true;
}

void WriteUserProgramState(Json* state) {
  if (RegisteredWriter) RegisteredWriter(state);
}
