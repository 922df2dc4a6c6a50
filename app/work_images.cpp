/*
 * Sizes the work image from the App parameters, fills it with the kernel resample_mode picks, then
 * sizes the map images.
 */
#include "work_images.h"

#include <iterator>

#include "app_state.h"
#include "guvkit.h"
#include "image_access.h"
#include "resample_kernels.h"

void ResampleSource(int source_width, int work_width) {
  using Resampler = void (*)(int, int, int, int);
  static constexpr Resampler kResamplers[] = {ResampleNearest, ResampleBilinear, ResampleBicubic,
                                              ResampleBilinear01, ResampleBilinear02};
  const int mode = App.resample_mode;
  if (mode < 0 || mode >= static_cast<int>(std::size(kResamplers))) return;
  kResamplers[mode](source_width, App.source_height, work_width, App.height);
}

void RebuildWorkImages() {
  // Two pictures at scale 3 and width 800 need 4800 columns.
  const int work_width = App.pic_num * App.scale * App.width;
  // This comes before the resampling because the kernels write into this window.
  GUV_ResizeImage(kWorkSlot, work_width, App.height);
  ResampleSource(App.pic_num * App.picture_width, work_width);
  GUV_ShowImage(kWorkSlot);
  for (int slot = kPosMapSlot; slot <= kSecondPosMapSlot; ++slot) {
    GUV_ResizeImage(slot, App.scale * App.width, App.height / App.scale);
  }
}
