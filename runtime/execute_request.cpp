// The worker's side of the request channel: carrying a request out.
//
// The actions belong to the Image Window, Text Window and box subsystems; each case names the
// call it makes once that subsystem is wired in. Until then a request completes (done = 1)
// and changes nothing.
#include <atomic>

#include "imagewindow/image_slots.h"
#include "platform/window/window.h"
#include "runtime/request_channel.h"
#include "runtime/runtime.h"

namespace {

constexpr int kTextWindows = 256;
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
      // then GUV_RestoreImage() when the show follows a paste.
      break;
    case RequestLoadImage:
      // GUV_SelectImage(r.index); r.result = GUV_LoadImage(r.path, r.x, r.y);
      // GUV_RestoreImage().
      r.result = kCreateFailed;
      break;
    case RequestPasteBitmap:
      // PasteBitmapToImage(r.bitmap): copies into the current image, deletes the bitmap.
      break;
    case RequestOpenTextWindow:
      if (r.index.load() < kTextWindows) {
        GUV_OpenTextWindow(r.index, r.x, r.y, r.width, r.height);
      }
      break;
    case RequestOpenInputBox:
      // If an Input Box exists, GUV_CloseInputBox(); GUV_OpenInputBox(r.x, r.y, r.index).
      break;
    case RequestOpenButtonBox:
      // If a Button Box exists, GUV_CloseButtonBox();
      // GUV_OpenButtonBox(r.x, r.y, r.width, r.height).
      break;
    default:
      break;
  }
}

}  // namespace

void ExecuteRequest() {
  Carry(RequestChannel);
  RequestChannel.done = 1;
  RequestChannel.code = 0;
  const platform::DWORD poster = UiThreadId.load();
  if (poster != 0) platform::WakeThread(poster);
}
