// Test user program: Text Window 0 alone, at (100, 200) with a 400 x 300 client area.
#include "guvkit.h"

void UserSetup() {
  GUV_OpenTextWindow(0, 100, 200, 400, 300);
}

void UserMain() {}
