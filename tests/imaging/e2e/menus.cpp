// A user program that only sets the stage for the Image Window's menus: Text Window 0, a white
// 32-bit image in slot 0 and a grey ramp in 8-bit slot 1. The script runs the inspection tools
// and TrueType text from the process menu.
#include "guvkit.h"
#include "imaging/test_patterns.h"

void UserSetup() {
  GUV_OpenTextWindow(0, 1200, 0, 400, 300);
  GUV_CreateImage(0, "white", 0, 0, 128, 64, 100);
  GUV_FillBox(0, 0, 127, 63, 0xFFFFFF, 0xFFFFFF);
  GUV_ShowImage(0);
  GUV_CreateImage8(1, "ramp", 300, 0, 128, 64, 100);
  TestPatternGrey();
}

void UserMain() {}
