#include "bench/app/default_session.h"

#include "app/app_state.h"
#include "app/image_access.h"
#include "app/parameter_limits.h"
#include "app/program_windows.h"
#include "app/render_modes.h"
#include "app/work_images.h"
#include "guvkit.h"

// The drop makes a 32-bit image of the file's size in the first free slot and loads the file
// into it; Start then makes the program's windows and renders.
void OpenDefaultSession() {
  App = AppState{};
  GUV_CreateImage(kSourceSlot, "000 sample_pair.png", 0, 0, kPairWidth, kPairHeight, 100);
  GUV_LoadImage(kSamplePair, 0, 0);
  CreateProgramWindows();
  RenderFull();
}

void GrowSessionToLargest() {
  App.width = kMaxWidth;
  App.height = kMaxHeight;
  RebuildWorkImages();
  GUV_ResizeImage(kResultSlot, App.width, App.height);
  RenderFull();
}

long SessionPixelBytes() {
  long bytes = 0;
  for (int slot = kSourceSlot; slot <= kSecondPosMapSlot; ++slot) {
    const ImageSlot& image = ImageSlotTable[slot];
    if (image.inUse)
      bytes += long{guvkit_detail::ImageStride(image.depth, image.width)} * image.height;
  }
  return bytes;
}

void OpenDefaultSessionOnce() {
  static const bool opened = [] {
    OpenDefaultSession();
    return true;
  }();
  (void)opened;
}
