// Test user program: UserMain sets the status line from the worker 200 times, a millisecond
// apart ("tick N"), then "ticks done", and returns. Each status change is a SendMessage to the
// UI thread, which must keep serving it in its modal loops.
#include <cstdio>

#include "core/status_field.h"
#include "guvkit.h"
#include "platform/system/system.h"

void UserSetup() {}

void UserMain() {
  for (int i = 0; i < 200; ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "tick %d", i);
    SetStatusText(text);
    platform::Sleep(1);
  }
  SetStatusText("ticks done");
}
