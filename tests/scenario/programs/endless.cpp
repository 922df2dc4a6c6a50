// Test user program: UserSetup computes for ever without resting or pumping, so the program is
// never up; the runner's wait before the first line can only time out.
#include "guvkit.h"
#include "platform/system/system.h"

void UserSetup() {
  for (;;) platform::Sleep(1);
}

void UserMain() {}
