// Test user program: each UserMain shows how often it has run and what StopRequested was when
// it was called, in the status line ("UserMain ran 2 (StopRequested 0)"), and returns.
#include <cstdio>

#include "core/status_field.h"
#include "guvkit.h"

namespace {
int Runs = 0;
}

void UserSetup() {}

void UserMain() {
  char text[64];
  std::snprintf(text, sizeof text, "UserMain ran %d (StopRequested %d)", ++Runs,
                StopRequested.load());
  SetStatusText(text);
}
