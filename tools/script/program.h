// The program under the script: GuvkitMain on a thread of its own (its UI thread), exactly as
// the GUI starts it except that the Main Window's drop-in animation is skipped.
#pragma once

void StartProgram();
bool ProgramEnded();
// Waits at most `timeoutMs` for GuvkitMain to return; true when it has.
bool WaitForProgramEnd(int timeoutMs);
int ProgramExitCode();
