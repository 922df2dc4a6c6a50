#include "imagewindow/image_window_drop.h"

#include <string>

#include "core/dropped_path.h"
#include "core/point_picking_flag.h"
#include "guvkit.h"
#include "imagewindow/image_files.h"
#include "imagewindow/image_slots.h"
#include "platform/dragdrop/dragdrop.h"
#include "platform/window/window.h"

void OnImageWindowDrop(platform::HWND hwnd, platform::HDROP drop) {
  // During a point pick the rubber band lies in the pixels: a picture drawn under it would keep
  // the band's inverted pixels once the pick erases it, and the pick's image would change.
  if (PointPickingActive.load() != 0) {
    platform::DragFinish(drop);
    return;
  }
  std::u16string path;
  if (DroppedPath(drop, 0, &path)) {
    SelectImageByWindow(hwnd);
    LoadImageFromPath(path, 0, 0);
    RepaintImage(CurrentImage);
    GUV_RestoreImage();
  }
  platform::DragFinish(drop);
  platform::SetForegroundWindow(hwnd);
}
