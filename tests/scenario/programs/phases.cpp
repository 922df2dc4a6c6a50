// Test user program: UserMain computes without resting or pumping, for three seconds under the
// status "computing" and then for ever under "still computing". The worker never comes to
// rest, so only a runner that looks at the state while the worker is busy sees "computing".
#include "core/status_field.h"
#include "guvkit.h"
#include "platform/system/system.h"

namespace {
constexpr platform::DWORD kFirstPhaseMs = 3000;
}

void UserSetup() {}

void UserMain() {
  SetStatusText("computing");
  const platform::DWORD start = platform::GetTickCount();
  while (platform::GetTickCount() - start < kFirstPhaseMs) platform::Sleep(1);
  SetStatusText("still computing");
  for (;;) platform::Sleep(1);
}
