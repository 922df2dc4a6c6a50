// The worker's side of the request channel: carrying a request out.
//
// The actions belong to the Image Window, Text Window and box subsystems; each case names the
// call it makes once that subsystem is wired in. Until then a request completes (done = 1)
// and changes nothing.
#include <atomic>

#include "imagewindow/image_slots.h"
#include "platform/system/thread_rules.h"
#include "platform/window/window.h"
#include "runtime/request_channel.h"
#include "runtime/runtime.h"

namespace {

constexpr int kCreateFailed = 3;

void Carry(RequestChannelRecord& r) {
  switch (r.code.load()) {
    case RequestCreateImage:
      // The creation routine answers 4 for an index outside 0..255.
      r.result = CreateImageSlot(r.index, r.title, r.x, r.y, r.width, r.height, r.zoom, r.bits,
                                 kLimitScreen);
      break;
    case RequestShowImage:
      GUV_ShowImage(r.index);
      break;
    case RequestLoadImage:
      // Image files are not read yet: the load fails as a load of a missing file would.
      r.result = kCreateFailed;
      break;
    case RequestPasteBitmap:
      // Pasting comes with the clipboard for images; nothing posts this request yet.
      break;
    case RequestOpenTextWindow:
      // GUV_OpenTextWindow answers 2 for an index outside 0..255 and changes nothing.
      GUV_OpenTextWindow(r.index, r.x, r.y, r.width, r.height);
      break;
    case RequestOpenInputBox:
    case RequestOpenButtonBox:
      // The Input Box and the Button Box are not built yet: done, nothing changed.
      break;
    default:
      break;
  }
}

}  // namespace

void ExecuteRequest() {
  THREAD_RULE(OnWorkerThread(), "requests are carried out on the worker");
  Carry(RequestChannel);
  RequestChannel.done = 1;
  RequestChannel.code = 0;
  const platform::DWORD poster = UiThreadId.load();
  if (poster != 0) platform::WakeThread(poster);
}
