// A user program's own part of the state, after the framework's keys. The program's runner
// target gets a source that registers a writer before the runner starts (a namespace-scope
// initialiser does it); programs without one add nothing. The writer runs on the script's
// thread, so it reads only what the worker has published for other threads.
#pragma once

#include "tools/script/json.h"

using UserProgramStateWriter = void (*)(Json* state);

// Returns true, so that `const bool registered = SetUserProgramStateWriter(...)` registers.
bool SetUserProgramStateWriter(UserProgramStateWriter writer);
