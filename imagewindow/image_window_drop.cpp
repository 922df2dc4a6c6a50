#include "imagewindow/image_window_drop.h"

#include "core/ansi_text.h"
#include "core/point_picking_flag.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "platform/dragdrop/dragdrop.h"
#include "platform/window/window.h"

namespace {

// The dropped path and its ANSI form are held in this many units and bytes.
constexpr int kDroppedPathSize = 256;

}  // namespace

void OnImageWindowDrop(platform::HWND hwnd, platform::HDROP drop) {
  // During a point pick the rubber band lies in the pixels: a picture drawn under it would keep
  // the band's inverted pixels once the pick erases it, and the pick's image would change.
  if (PointPickingActive.load() != 0) {
    platform::DragFinish(drop);
    return;
  }
  platform::WCHAR path[kDroppedPathSize] = {};
  platform::DragQueryFile(drop, 0, path, kDroppedPathSize);
  SelectImageByWindow(hwnd);
  char ansi[kDroppedPathSize];
  Utf16ToAnsiOrEmpty(path, ansi, kDroppedPathSize);
  GUV_LoadImage(ansi, 0, 0);
  RepaintImage(CurrentImage);
  GUV_RestoreImage();
  platform::DragFinish(drop);
  platform::SetForegroundWindow(hwnd);
}
