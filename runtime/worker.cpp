// The worker thread's life. Its idle loop blocks on its queue, with no time limit, whenever it
// has nothing to do: the UI thread wakes it whenever a run-control word or the request channel
// changes (WakeWorker), and its own windows' messages, paints and timers wake it too, so a
// Start or a request is taken at once while an idle program never runs.
#include "runtime/worker.h"

#include <atomic>

#include "core/process_values.h"
#include "core/pumps.h"
#include "core/snap.h"
#include "core/worker_rests.h"
#include "guvkit.h"
#include "platform/dragdrop/dragdrop.h"
#include "platform/system/system.h"
#include "runtime/request_channel.h"
#include "runtime/run_control.h"

namespace {

void RunUserMainOnce() {
  platform::DragAcceptFiles(MainWindowHandle, platform::FALSE);
  Running = 1;
  StartRequested = 0;
  StopRequested = 0;
  UserMain();
}

void EndUserMainRun() {
  Running = 0;
  StopRequested = 0;
  platform::DragAcceptFiles(MainWindowHandle, platform::TRUE);
}

platform::DWORD WorkerThreadMain(void*) {
  UserSetup();
  RebuildSnapEdges();
  while (ExitState.load() == 0) {
    // The pump gives the worker its queue before the first check: a word changed before then
    // is seen by the checks, one changed later wakes the queue, and a wake-up is kept until a
    // wait takes it, so the wait below misses none.
    PumpWorkerMessages();
    if (RequestChannel.code.load() != 0) ExecuteRequest();
    if (StartRequested.load() == 1 && Running.load() == 0) {
      RunUserMainOnce();
      if (ExitState.load() != 0) break;
      EndUserMainRun();
    }
    NoteWorkerRest();
    if (ExitState.load() == 0) WaitInWorkerRest(platform::INFINITE);
  }
  ExitState = 2;
  PumpWorkerMessages();
  return 0;
}

}  // namespace

void StartWorkerThread() {
  platform::DWORD id = 0;
  WorkerThreadHandle = platform::CreateThread(nullptr, 0, WorkerThreadMain, nullptr, 0, &id);
  WorkerThreadId = id;
}
