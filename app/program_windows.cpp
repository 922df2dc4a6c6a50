/*
 * Lays out a run's windows from the source in slot 0: its size sets App's picture fields, and the
 * work image is created before resampling fills it. App.pic_num and App.scale must be non-zero,
 * since both are divisors here.
 */
#include "app/program_windows.h"

#include "app/app_state.h"
#include "app/image_access.h"
#include "app/work_images.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "platform/window/window.h"

namespace {

constexpr int kSourceX = 0;
constexpr int kSourceY = 232;
constexpr int kWorkX = 0;
constexpr int kWorkY = 300;

struct MapWindow {
  int slot;
  const char* name;
};
constexpr MapWindow kMapWindows[] = {{kPosMapSlot, "pos map"},
                                     {kPointMapSlot, "point map"},
                                     {kBoundaryMapSlot, "th flg map"},
                                     {kSecondColumnMapSlot, "aa map"},
                                     {kSecondPosMapSlot, "aa pos map"}};
constexpr int kMapZoom = 10;

}  // namespace

void CreateProgramWindows() {
  const ImageSlot& source = ImageSlotTable[kSourceSlot];
  const ImageSlotHandles& handles = ImageSlotHandleTable[kSourceSlot];
  platform::SetWindowPos(handles.window, nullptr, kSourceX, kSourceY, 0, 0,
                         platform::SWP_NOSIZE | platform::SWP_NOZORDER);
  // Whole division drops leftover columns: 1001 wide with pic_num 2 gives 500, so ResampleSource
  // gets 1000.
  App.picture_width = source.width / App.pic_num;
  App.source_height = source.height;
  const int workWidth = App.scale * App.pic_num * App.width;
  GUV_CreateImage(kWorkSlot, "work", kWorkX, kWorkY, workWidth, App.height, 100);
  ResampleSource(App.pic_num * App.picture_width, workWidth);
  GUV_ShowImage(kWorkSlot);
  GUV_CreateImage(kResultSlot, "Hello,there!", App.result_x, App.result_y, App.width, App.height,
                  100);
  for (const MapWindow& map : kMapWindows) {
    // With scale 3, an 800 by 480 result gets maps of 2400 by 160.
    GUV_CreateImage(map.slot, map.name, kWorkX, kWorkY, App.scale * App.width,
                    App.height / App.scale, kMapZoom);
  }
}
