// The runner's log on stderr. Every message names the place in the script it belongs to, as
// "line N: ...": the line that failed, or what the runner did on its own for a line (bringing a
// covered window to the front).
#pragma once

#include <string>

// Where the script is: "line N", "before line 1" (the wait for the program), "ending the
// program" (the Exit after the script).
void SetLogPlace(std::string place);
// "place: message".
void Log(const std::string& message);
