#include "imagewindow/image_window_drop.h"

#include "core/ansi_text.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "platform/dragdrop/dragdrop.h"
#include "platform/window/window.h"

namespace {

// The dropped path and its ANSI form are held in this many units and bytes.
constexpr int kDroppedPathSize = 256;

}  // namespace

void OnImageWindowDrop(platform::HWND hwnd, platform::HDROP drop) {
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
