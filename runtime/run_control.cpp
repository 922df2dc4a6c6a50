// Start, Stop and Exit on the UI thread.
#include "runtime/run_control.h"

#include "core/clock.h"
#include "core/process_values.h"
#include "guvkit.h"
#include "platform/system/system.h"
#include "platform/window/window.h"
#include "runtime/subsystem_calls.h"

platform::HANDLE WorkerThreadHandle = nullptr;

namespace {

constexpr platform::DWORD kExitWaitMs = 2000;
// A message number nobody posts: a PeekMessage filtered on it takes nothing from the queue
// but still delivers messages sent from other threads.
constexpr platform::UINT kNoPostedMessage = platform::WM_USER + 0x3FFF;

void ServeSentMessages() {
  platform::MSG msg;
  platform::PeekMessage(&msg, nullptr, kNoPostedMessage, kNoPostedMessage, platform::PM_NOREMOVE);
}

// The UI thread does not pump its queue meanwhile; it only serves the messages the worker
// sends it (its last status line, for one), so that a worker on its way out is not held up.
void WaitForWorkerToEnd() {
  const int t0 = NowMs();
  while (platform::WaitForSingleObject(WorkerThreadHandle, 1) == platform::WAIT_TIMEOUT) {
    if (static_cast<unsigned>(NowMs() - t0) > kExitWaitMs) return;
    ServeSentMessages();
  }
}

}  // namespace

void WakeWorker() {
  const platform::DWORD worker = WorkerThreadId.load();
  if (worker != 0) platform::WakeThread(worker);
}

void StartUserProgram() {
  if (Running.load() != 0) return;
  StartRequested = 1;
  WakeWorker();
}

void StopUserProgram() {
  StopRequested = 1;
  WakeWorker();
}

void ExitProgram() {
  // Exit may be asked for again by a message served during the exit wait.
  static bool exiting = false;
  if (exiting) return;
  exiting = true;
  EndSubsystemWaits();
  StopRequested = 1;
  ExitState = 1;
  WakeWorker();
  CloseSubsystems();
  WaitForWorkerToEnd();
  int requested = 1;
  ExitState.compare_exchange_strong(requested, 2);
  platform::CloseHandle(WorkerThreadHandle);
  WorkerThreadHandle = nullptr;
  platform::DestroyWindow(MainWindowHandle);
}
