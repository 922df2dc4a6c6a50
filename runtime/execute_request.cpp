// The worker's side of the request channel: the subsystem that carries the code carries the
// request out. A code nobody carries (pasting, the boxes, not built yet) completes (done = 1)
// and changes nothing.
#include "core/process_values.h"
#include "platform/system/thread_rules.h"
#include "platform/window/window.h"
#include "runtime/request_channel.h"
#include "runtime/subsystem_calls.h"

void ExecuteRequest() {
  THREAD_RULE(OnWorkerThread(), "requests are carried out on the worker");
  if (const RequestEntry* entry = FindRequest(RequestChannel.code.load())) {
    entry->carry(RequestChannel);
  }
  RequestChannel.done = 1;
  RequestChannel.code = 0;
  const platform::DWORD poster = UiThreadId.load();
  if (poster != 0) platform::WakeThread(poster);
}
