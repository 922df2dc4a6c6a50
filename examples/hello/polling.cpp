// A user program that takes its parameters from the Input Box and its commands from the Button
// Box, polling both while it works, the way longer programs do.
//
// Start runs a loop that adds "step" to a total each time "add" is pressed, resets it with
// "reset", prints it with "show" and ends with "quit". Between polls it computes for a while
// and then waits a little with GUV_Wait, which keeps the boxes answering the user.
#include "guvkit.h"

namespace {

enum Button { kAdd, kReset, kShow, kQuit };

// Some work between two polls, as a program would do.
double Compute(double scale) {
  double sum = 0;
  for (int i = 1; i <= 200000; ++i) sum += scale / i;
  return sum;
}

}  // namespace

void UserSetup() {
  GUV_OpenTextWindow(0, 0, 0, 400, 300);
  GUV_OpenInputBox(420, 0, 2);
  GUV_SetInputBoxTitle(0, "step");
  GUV_SetInputBoxInt(0, 1);
  GUV_SetInputBoxTitle(1, "scale");
  GUV_SetInputBoxDouble(1, 0.5);
  GUV_OpenButtonBox(420, 100, 2, 2);
  GUV_SetButtonBoxTitle(kAdd, "add");
  GUV_SetButtonBoxTitle(kReset, "reset");
  GUV_SetButtonBoxTitle(kShow, "show");
  GUV_SetButtonBoxTitle(kQuit, "quit");
  GUV_Printf("polling: Start, then the buttons\n");
}

void UserMain() {
  long total = 0;
  double work = 0;
  GUV_Printf("running\n");
  for (;;) {
    work += Compute(GUV_GetInputBoxDouble(1));
    total += static_cast<long>(GUV_GetButtonBoxPress(kAdd)) * GUV_GetInputBoxInt(0);
    if (GUV_GetButtonBoxPress(kReset)) total = 0;
    if (GUV_GetButtonBoxPress(kShow)) GUV_Printf("total %ld\n", total);
    if (GUV_GetButtonBoxPress(kQuit)) break;
    if (GUV_Wait(20)) break;
  }
  GUV_Printf("done, total %ld (work %.0f)\n", total, work > 0 ? 1.0 : 0.0);
}
