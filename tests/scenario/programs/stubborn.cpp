// Test user program: UserMain never returns and ignores StopRequested. It keeps the worker's
// windows alive and rests like a waiting user program does.
#include "core/pumps.h"
#include "core/worker_rests.h"
#include "guvkit.h"
#include "platform/system/system.h"

void UserSetup() {}

void UserMain() {
  for (;;) {
    PumpWorkerMessages();
    NoteWorkerRest();
    platform::Sleep(1);
  }
}
