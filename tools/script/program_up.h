// Waiting, before the script's first line, until the program is up, so that a script may begin
// with any command: the program has had time to show what a person would wait to see.
#pragma once

#include <string>

// True once the program is up: a message box is in front (the instance limit's, or one that
// UserSetup shows), the program has ended, or the Main Window is shown and the program has
// settled after the worker's first rest (UserSetup returned or waits for the user, and the UI
// thread has finished its start-up and waits in its message loop). False after `timeoutMs`,
// with what the program had not yet done in `missing`.
bool WaitForProgramUp(int timeoutMs, std::string* missing);
