// A user program for the stacking order on a real X server: a large Text Window, and on
// Start a "Pause" box in front of it, which stays open until the test ends the program.
#include "guvkit.h"

void UserSetup() {
  GUV_OpenTextWindow(0, 340, 312, 600, 400);
  GUV_Printf("Click here while the box is open.\n");
}

void UserMain() {
  GUV_Pause("The box stays in front.");
}
