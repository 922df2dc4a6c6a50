// The pointer reports for point picking, in image pixels: client coordinates (the two unsigned
// 16-bit halves of lParam) times 100 divided by the image's zoom, truncated.
#include "imagewindow/picking_reports.h"

#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "platform/window/window.h"

int PickSlot = -1;
int ClickPending = 0;
int ClickX = 0, ClickY = 0;
int ClickShift = 0;
int MovePending = 0;
int MoveX = 0, MoveY = 0;
int CancelPending = 0;

namespace {

// Multiplying first keeps the precision: client 75 at zoom 200 gives 7500 / 200 = 37. The zoom
// must not be 0.
int ImageCoordinate(int client, int zoom) {
  return client * 100 / zoom;
}

// The range test comes first, so a PickSlot of -1 never indexes the tables; a slot no longer in
// use matches no window.
bool FromPickedWindow(platform::HWND window) {
  return PickSlot >= 0 && PickSlot < kImageSlotCount && ImageSlotTable[PickSlot].inUse &&
         ImageSlotHandleTable[PickSlot].window == window;
}

}  // namespace

bool ReportToPicker(platform::HWND window, platform::UINT msg, platform::WPARAM wParam,
                    platform::LPARAM lParam) {
  if (PointPickingActive.load() == 0) return false;
  if (!FromPickedWindow(window)) return true;
  const int zoom = ImageSlotTable[PickSlot].zoom;
  const int x = ImageCoordinate(platform::LOWORD(lParam), zoom);
  const int y = ImageCoordinate(platform::HIWORD(lParam), zoom);
  switch (msg) {
    case platform::WM_MOUSEMOVE:
      // A move that arrives before the last one was read overwrites it, so only the newest
      // position is kept.
      MoveX = x;
      MoveY = y;
      MovePending = 1;
      break;
    case platform::WM_LBUTTONDOWN:
      ClickX = x;
      ClickY = y;
      // Shift is taken from the click message itself, so releasing the key before the click is
      // read changes nothing.
      ClickShift = (wParam & platform::MK_SHIFT) != 0 ? 1 : 0;
      ClickPending = 1;
      break;
    case platform::WM_RBUTTONDOWN:
    case platform::WM_MBUTTONDOWN:
      CancelPending = 1;
      break;
    default:
      break;
  }
  return true;
}
