// GUV_Wait: a user program's pause that keeps the worker's windows alive. It rests on the
// worker's queue between messages instead of spinning, so a program that paces itself with it
// costs no processor time while it waits. A call is one rest, counted when it first waits: a
// program that polls the boxes between waits reads what came in only after the call returns,
// so the wake-ups inside are no rests of their own.
#include "core/clock.h"
#include "core/pumps.h"
#include "core/worker_rests.h"
#include "guvkit.h"

int GUV_Wait(int ms) {
  const int start = NowMs();
  bool rested = false;
  for (;;) {
    const int elapsed = static_cast<int>(static_cast<unsigned>(NowMs()) - start);
    if (elapsed >= ms) return 0;
    PumpWorkerMessages();
    if (StopRequested.load() != 0) return 1;
    if (!rested) NoteWorkerRest();
    rested = true;
    // Stop wakes the worker's queue, so the rest may last until the deadline.
    WaitInWorkerRest(static_cast<platform::DWORD>(ms - elapsed));
  }
}
