/*
 * Rebuilds the work image and the maps from App's parameters. The work window is resized before
 * ResampleSource runs, because the kernel is given the new width and height.
 */
#include "app/work_images.h"

#include <iterator>

#include "app/app_state.h"
#include "app/image_access.h"
#include "app/resample_kernels.h"
#include "guvkit.h"

void ResampleSource(int sourceWidth, int workWidth) {
  using Resampler = void (*)(int, int, int, int);
  // resample_mode indexes this table, so reordering it changes what each mode does.
  static constexpr Resampler kResamplers[] = {ResampleNearest, ResampleBilinear, ResampleBicubic,
                                              ResampleBilinear01, ResampleBilinear02};
  const int mode = App.resample_mode;
  if (mode < 0 || mode >= static_cast<int>(std::size(kResamplers))) return;
  kResamplers[mode](sourceWidth, App.source_height, workWidth, App.height);
}

void RebuildWorkImages() {
  const int workWidth = App.pic_num * App.scale * App.width;
  GUV_ResizeImage(kWorkSlot, workWidth, App.height);
  ResampleSource(App.pic_num * App.picture_width, workWidth);
  GUV_ShowImage(kWorkSlot);
  for (int slot = kPosMapSlot; slot <= kSecondPosMapSlot; ++slot) {
    // Integer division drops the remainder: height 4676 at scale 3 gives 1558 rows.
    GUV_ResizeImage(slot, App.scale * App.width, App.height / App.scale);
  }
}
