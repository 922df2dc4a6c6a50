// Test user program: UserMain opens two 40 x 30 images in slots 0 and 1, then waits, its
// windows reacting, until Stop.
#include "guvkit.h"

void UserSetup() {}

void UserMain() {
  GUV_CreateImage(0, "first", -1, -1, 40, 30, 100);
  GUV_CreateImage(1, "second", -1, -1, 40, 30, 100);
  while (GUV_Wait(1000) == 0) {
  }
}
