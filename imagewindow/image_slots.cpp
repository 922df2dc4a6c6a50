// The slot table, the current image and its selection stack.
#include "imagewindow/image_slots.h"

#include "core/process_values.h"

// This table and the two below run in parallel: one slot number indexes all three.
ImageSlot ImageSlotTable[kImageSlotCount];
ImageSlotHandles ImageSlotHandleTable[kImageSlotCount];
unsigned char* PixelPointerTable[kImageSlotCount];
int CurrentImage = 0;
SelectionRing SelectionStack;

platform::CheckedMutex& ImageSlotUseLock() {
  // Constructed on the first call, so the lock is ready even for a caller that runs during static
  // initialisation.
  static platform::CheckedMutex lock;
  return lock;
}

bool SlotInUse(int slot) {
  THREAD_RULE(OnWorkerThread() || ImageSlotUseLock().HeldByThisThread(),
              "another thread than the worker reads inUse under ImageSlotUseLock()");
  return ImageSlotInUse(slot);
}

platform::HWND InUseSlotWindow(int slot) {
  // Held over both the test and the read of `window`, so the worker cannot change `inUse` between
  // them; it also meets SlotInUse's thread rule.
  std::lock_guard guard(ImageSlotUseLock());
  return SlotInUse(slot) ? ImageSlotHandleTable[slot].window : nullptr;
}

void RepaintImage(int slot) {
  // FALSE asks for no background erase, so the black class brush is not painted before the image.
  platform::InvalidateRect(ImageSlotHandleTable[slot].window, nullptr, platform::FALSE);
}

int FindImageByWindow(platform::HWND window) {
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    // `inUse` is tested first, so a handle left in a free slot cannot match.
    if (ImageSlotTable[slot].inUse && ImageSlotHandleTable[slot].window == window) return slot;
  }
  return -1;
}

int SelectImageByWindow(platform::HWND window) {
  const int slot = FindImageByWindow(window);
  GUV_SelectImage(slot);
  return slot;
}
