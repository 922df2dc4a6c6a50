#include "work_images.h"

#include "app_state.h"
#include "guvkit.h"
#include "image_access.h"
#include "resample_kernels.h"

void ResampleSource(int source_width, int work_width) {
  const int source_height = App.source_height;
  const int height = App.height;
  switch (App.resample_mode) {
    case kResampleNearest:
      ResampleNearest(source_width, source_height, work_width, height);
      break;
    case kResampleBilinear:
      ResampleBilinear(source_width, source_height, work_width, height);
      break;
    case kResampleBicubic:
      ResampleBicubic(source_width, source_height, work_width, height);
      break;
    case kResampleBilinear01:
      ResampleBilinear01(source_width, source_height, work_width, height);
      break;
    case kResampleBilinear02:
      ResampleBilinear02(source_width, source_height, work_width, height);
      break;
    default:
      break;
  }
}

void RebuildWorkImages() {
  const int work_width = App.pic_num * App.scale * App.width;
  GUV_ResizeImage(kWorkSlot, work_width, App.height);
  ResampleSource(App.pic_num * App.picture_width, work_width);
  GUV_ShowImage(kWorkSlot);
  for (int slot = kPosMapSlot; slot <= kSecondPosMapSlot; ++slot) {
    GUV_ResizeImage(slot, App.scale * App.width, App.height / App.scale);
  }
}
