// A tiny user program: it says hello in a Text Window, and again each time the user chooses
// Start.
//
// A user program defines UserSetup (called once, on the worker thread, when the program
// starts) and UserMain (called on the worker thread for each Start). Build it with
//   guvkit_add_program(NAME guvkit-hello SCRIPT guvkit-hello-script SOURCES hello.cpp)
// and run `guvkit-hello` on the display, or drive it without one:
//   guvkit-hello-script examples/hello/hello.script
#include <cstdio>

#include "guvkit.h"

namespace {
int Runs = 0;
}

// Text Window 0 at the top left of the screen, 400 x 300 pixels; output goes to it.
void UserSetup() {
  GUV_OpenTextWindow(0, 0, 0, 400, 300);
  GUV_Printf("hello,there!\n");
}

// Long-running work would poll StopRequested and return once it is 1.
void UserMain() {
  char text[64];
  std::snprintf(text, sizeof text, "Hello from run %d of UserMain!", ++Runs);
  GUV_Printf("%s\n", text);
  GUV_Pause(text);
}
