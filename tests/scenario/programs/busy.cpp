// Test user program: UserMain computes for ever without resting or pumping, and ignores
// StopRequested; a settle after Start can only time out.
#include "guvkit.h"
#include "platform/system/system.h"

void UserSetup() {}

void UserMain() {
  for (;;) platform::Sleep(1);
}
