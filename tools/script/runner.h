// Running a parsed script against the program, and ending the program afterwards.
#pragma once

#include <vector>

#include "tools/script/command.h"
#include "tools/script/script.h"

// Every command is known: false with "line N: unknown command X" otherwise.
bool CheckCommands(const std::vector<ScriptLine>& lines, std::string* error);
// Waits until the program is up (bounded by the timeout; not up is status 1), then runs the
// lines in order, stopping at the first that fails; prints "line N: ..." to stderr. Returns the
// exit status: 0, 1 or 2.
int RunScript(const std::vector<ScriptLine>& lines, const RunnerOptions& options);
// If the program still runs, chooses Exit (closing an open popup menu first) and waits for it
// to end. 0 when it ended, 1 when it did not within the timeout.
int EndProgram(const RunnerOptions& options);
