// Test user program: UserMain opens two Image Windows of 1900 x 1000 pixels at the default
// position, each nearly as large as the screen, so that the second lies over the Main Window's
// menu bar and most of its client area; it leaves them open and returns.
#include "guvkit.h"

void UserSetup() {}

void UserMain() {
  GUV_CreateImage(0, "first", -1, -1, 1900, 1000, 100);
  GUV_CreateImage(1, "second", -1, -1, 1900, 1000, 100);
}
