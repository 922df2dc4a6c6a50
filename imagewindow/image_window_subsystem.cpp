// The Image Window subsystem's record. Its tables (slots unused, selection stack 0) start in
// their start-up state, so there is nothing to reset.
#include "imagewindow/image_window_subsystem.h"

#include <mutex>

#include "guvkit.h"
#include "imagewindow/image_clipboard.h"
#include "imagewindow/image_files.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/image_window.h"
#include "imagewindow/image_window_commands.h"
#include "imagewindow/image_window_info.h"
#include "platform/text/codepage.h"
#include "platform/window/window.h"

namespace {

constexpr WindowClassEntry kClasses[] = {
    {u"guv_iw", ImageWindowProc, platform::CS_OWNDC, ClassBackground::kBlack}};

// The slots in use, in slot order.
void ListImageWindows(std::vector<platform::HWND>* windows) {
  std::lock_guard guard(ImageSlotUseLock());
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    if (ImageSlotTable[slot].inUse) windows->push_back(ImageSlotHandleTable[slot].window);
  }
}

// The creation routine answers 4 for an index outside 0..255. With a path, the picture it
// names is read first and gives the image its size and its pixels.
void CarryCreateImage(RequestChannelRecord& r) {
  if (const char* path = r.path.load()) {
    r.result =
        CreatePictureImage(r.index, r.title, r.x, r.y, r.zoom, r.bits, platform::Utf8ToUtf16(path));
    return;
  }
  r.result =
      CreateImageSlot(r.index, r.title, r.x, r.y, r.width, r.height, r.zoom, r.bits, kLimitScreen);
}

// The shown image was opened by the UI thread, which leaves the current image to the worker.
void CarryShowImage(RequestChannelRecord& r) {
  GUV_ShowImage(r.index);
  GUV_RestoreImage();
}

// The path is the file system's bytes, as the drop gave them.
void CarryLoadImage(RequestChannelRecord& r) {
  GUV_SelectImage(r.index);
  r.result = LoadImageFromPath(platform::Utf8ToUtf16(r.path.load()), r.x, r.y);
  GUV_RestoreImage();
}

// The worker takes the bitmap over and deletes it.
void CarryPasteBitmap(RequestChannelRecord& r) {
  PasteBitmapToImage(r.bitmap.exchange(nullptr));
}

// A new image takes the bitmap's pixels only: its colour table is not the image's business.
platform::HBITMAP ClipboardBitmap() {
  ClipboardColours colours;
  int count = 0;
  return ReadClipboardBitmap(colours, &count);
}

int LowestFreeImageSlot() {
  std::lock_guard guard(ImageSlotUseLock());
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    if (!ImageSlotTable[slot].inUse) return slot;
  }
  return -1;
}

constexpr RequestEntry kRequests[] = {
    {RequestCreateImage, CarryCreateImage, nullptr, LowestFreeImageSlot},
    {RequestShowImage, CarryShowImage, nullptr},
    {RequestLoadImage, CarryLoadImage, nullptr},
    {RequestPasteBitmap, CarryPasteBitmap, nullptr},
};

}  // namespace

const SubsystemRecord ImageWindowSubsystem = {
    .windowClasses = kClasses,
    .listWindowsToSnapTo = ListImageWindows,
    .listWindowInfo = ListImageWindowInfo,
    .readClipboardBitmap = ClipboardBitmap,
    .requests = kRequests,
    .imageCommands = ImageSlotCommands(),
};
