// The UI thread's side of the request channel: the posting functions.
//
// A poster pumps its own messages while it waits. Exit can be chosen from a message pumped
// then; once ExitState is set the worker takes no more requests, so the poster stops waiting
// and returns kRequestAbandoned (callers treat it as a failed request).
#include "runtime/request_channel.h"

#include "core/process_values.h"
#include "core/pumps.h"
#include "guvkit.h"
#include "platform/system/thread_rules.h"
#include "platform/window/window.h"
#include "runtime/run_control.h"
#include "runtime/subsystem_calls.h"

RequestChannelRecord RequestChannel;

namespace {

constexpr platform::DWORD kPosterWaitMs = 10;  // the worker wakes the poster when done

bool WorkerTakesRequests() {
  return ExitState.load() == 0;
}

template <typename Condition>
void PumpWhile(Condition condition) {
  while (condition() && WorkerTakesRequests()) {
    PumpMessages();
    if (condition()) platform::WaitMessageTimeout(kPosterWaitMs);
  }
}

bool ChannelBusy() {
  return RequestChannel.code.load() != 0;
}
bool RequestPending() {
  return RequestChannel.done.load() == 0;
}

struct Parameters {
  int index = 0;
  const char* title = nullptr;
  int x = 0, y = 0, width = 0, height = 0, zoom = 0, bits = 0;
  platform::HBITMAP bitmap = nullptr;
  const char* path = nullptr;
};

void WriteParameters(const Parameters& p) {
  RequestChannel.index = p.index;
  RequestChannel.title = p.title;
  RequestChannel.x = p.x;
  RequestChannel.y = p.y;
  RequestChannel.width = p.width;
  RequestChannel.height = p.height;
  RequestChannel.zoom = p.zoom;
  RequestChannel.bits = p.bits;
  RequestChannel.bitmap = p.bitmap;
  RequestChannel.path = p.path;
}

// Steps 1 and 2: wait for a pending request of another caller, then parameters, done = 0
// (when the caller waits) and, last, the code.
bool Place(int code, const Parameters& parameters, bool waits) {
  THREAD_RULE(OnUiThread(), "only the UI thread posts requests");
  PumpWhile(ChannelBusy);
  if (!WorkerTakesRequests()) return false;
  WriteParameters(parameters);
  if (waits) RequestChannel.done = 0;
  RequestChannel.code = code;
  WakeWorker();
  return true;
}

// Every posting function except AskShowImage: steps 1 to 3. True when carried out.
bool PostAndWait(int code, const Parameters& parameters) {
  if (!Place(code, parameters, true)) return false;
  PumpWhile(RequestPending);
  return !RequestPending();
}

// The window that request `code` for `index` would open, when its subsystem says it is open.
platform::HWND WindowOpenAlready(int code, int index) {
  const RequestEntry* entry = FindRequest(code);
  if (entry == nullptr || entry->openAlready == nullptr) return nullptr;
  return entry->openAlready(index);
}

int PostCreate(const Parameters& parameters) {
  if (!PostAndWait(RequestCreateImage, parameters)) return kRequestAbandoned;
  return RequestChannel.result.load();
}

}  // namespace

int AskCreateImage(int slot, const char* title, int width, int height, int bits) {
  return PostCreate(Parameters{.index = slot,
                               .title = title,
                               .x = -1,
                               .y = -1,
                               .width = width,
                               .height = height,
                               .zoom = 100,
                               .bits = bits});
}

int AskCreatePictureImage(int slot, const char* title, const char* path) {
  return PostCreate(Parameters{
      .index = slot, .title = title, .x = -1, .y = -1, .zoom = 100, .bits = 32, .path = path});
}

void AskShowImage(int slot) {
  Place(RequestShowImage, Parameters{.index = slot}, false);
}

int AskLoadImage(int slot, const char* path) {
  if (!PostAndWait(RequestLoadImage, Parameters{.index = slot, .x = 0, .y = 0, .path = path})) {
    return kRequestAbandoned;
  }
  return RequestChannel.result.load();
}

void AskPasteBitmap(platform::HBITMAP bitmap) {
  PostAndWait(RequestPasteBitmap, Parameters{.bitmap = bitmap});
}

void AskOpenTextWindow(int index) {
  if (platform::HWND open = WindowOpenAlready(RequestOpenTextWindow, index)) {
    platform::SetForegroundWindow(open);
    return;
  }
  PostAndWait(RequestOpenTextWindow,
              Parameters{.index = index, .x = -1, .y = -1, .width = -1, .height = -1});
}

void AskOpenInputBox(int itemCount) {
  PostAndWait(RequestOpenInputBox, Parameters{.index = itemCount, .x = 0, .y = 0});
}

void AskOpenButtonBox(int columns, int rows) {
  PostAndWait(RequestOpenButtonBox, Parameters{.x = 0, .y = 0, .width = columns, .height = rows});
}
