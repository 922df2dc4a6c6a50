// Test user program: Start runs a calculation that takes 200 ms between two looks at its
// queue, as a long computation does, until Stop.
#include "guvkit.h"
#include "platform/system/system.h"

void UserSetup() {
  GUV_OpenInputBox(400, 0, 3);
  GUV_SetInputBoxInt(0, 10);
  GUV_SetInputBoxInt(1, 20);
  GUV_SetInputBoxInt(2, 30);
}

void UserMain() {
  while (!StopRequested) {
    platform::Sleep(200);
    GUV_Wait(1);
  }
}
