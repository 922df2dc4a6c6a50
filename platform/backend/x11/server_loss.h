// The X server going away under the program (killed, the session ended, the connection cut):
// Xlib then calls its I/O error handler on whichever thread met the broken connection, and
// that handler must not return into Xlib. The program cannot go on without its windows, so
// it says so, naming the display, writes out everything buffered for its files (the Text
// Windows' logs among them) and ends with a failure code, without running static destructors
// under threads that may still be using them.
#pragma once

#include <X11/Xlib.h>

namespace platform::x11 {

// The exit code of a program that lost its display.
constexpr int kDisplayLostExitCode = 1;

// Installs that handler for the connection `display` (one for the process).
void EndProgramWhenDisplayIsLost(Display* display);

}  // namespace platform::x11
