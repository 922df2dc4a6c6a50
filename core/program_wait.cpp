// GUV_Wait: a user program's pause that keeps the worker's windows alive. It rests on the
// worker's queue between messages instead of spinning, so a program that paces itself with it
// costs no processor time while it waits.
#include "core/clock.h"
#include "core/pumps.h"
#include "core/worker_rests.h"
#include "guvkit.h"
#include "platform/window/window.h"

int GUV_Wait(int ms) {
  const int start = NowMs();
  for (;;) {
    const int elapsed = static_cast<int>(static_cast<unsigned>(NowMs()) - start);
    if (elapsed >= ms) return 0;
    PumpWorkerMessages();
    if (StopRequested.load() != 0) return 1;
    NoteWorkerRest();
    // Stop wakes the worker's queue, so the rest may last until the deadline.
    platform::WaitMessageTimeout(static_cast<platform::DWORD>(ms - elapsed));
  }
}
