/*
 * Builds the result image from the work image one column at a time. RenderStable walks x through
 * the bands of each lens, reads the column from the view its band selects, and hands each colour
 * to PutSubpixelDiagonal, which spreads it over three rows. The result must be the current image
 * whenever that helper runs.
 */
#include "stable_render.h"

#include <cmath>
#include <vector>

#include "app_state.h"
#include "band_colour.h"
#include "image_access.h"
#include "interlace_maps.h"

void PutSubpixelDiagonal(int s, int colour, int r) {
  // A negative s would give a negative index into kChannelMasks.
  if (s < 0) return;
  static constexpr int kChannelMasks[3] = {0xFF0000, 0x00FF00, 0x0000FF};
  for (int k = 0; k < 3; ++k) {
    const int mask = kChannelMasks[(s + k) % 3];
    // For s = 4 this writes green of pixel 1, blue of pixel 1, then red of pixel 2, one row lower
    // each time.
    const int x = (s + k) / 3;
    const int y = 3 * r + k;
    GUV_SetPixel(x, y, (GUV_GetPixel(x, y) & ~mask) | (colour & mask));
  }
}

void RenderStable() {
  const int picture_columns = ImageSlotTable[kWorkSlot].width / App.pic_num;
  App.dt = App.pitch / App.view_num;
  SelectIfExists(kResultSlot);
  GUV_FillBox(0, 0, ImageSlotTable[kResultSlot].width, ImageSlotTable[kResultSlot].height, 0, 0);

  const int groups = App.height / 3;
  // The unblended colour of the previous column in each row group: a band's first column
  // blends with the ending band's last one.
  std::vector<int> previous(static_cast<std::size_t>(groups > 0 ? groups : 0), 0);
  const int first_diagonal = App.view_num / 2;
  int x = 0;
  double t = App.dt;
  bool boundary = false;
  double frac = 0;
  while (x < 3 * App.width) {
    for (int h = 0; h < App.view_num;) {
      const int column = ViewOfBand(h) * picture_columns + x;
      const bool blend = boundary && App.aa;
      for (int r = 0; r < groups; ++r) {
        const int c = ReadPixelOf(kWorkSlot, column + 3 * r, 3 * r);
        const int out = blend ? BlendColor(c, previous[r], frac) : c;
        previous[r] = c;
        SelectIfExists(kResultSlot);
        PutSubpixelDiagonal(first_diagonal + x + 3 * r, out, r);
      }
      ++x;
      boundary = false;
      if (x >= TruncatedColumn(t)) {
        ++h;
        boundary = true;
        // Taken before t moves on: with dt 2.5 the bands end at 2.5 and 5, giving fractions 0.5
        // and 0.
        frac = t - std::trunc(t);
        t += App.dt;
      }
    }
  }
  if (ImageSlotTable[kResultSlot].inUse) GUV_ShowImage(kResultSlot);
}
