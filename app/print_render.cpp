#include "print_render.h"

#include <cmath>

#include "app_state.h"
#include "band_colour.h"
#include "image_access.h"
#include "interlace_maps.h"

namespace {

// A band covering columns a ... e - 1 takes its source columns in reverse (column x takes
// a + e - x); at the next band's first column e, aa_map holds a, where the ending band's
// reversed sequence would go on.
void WalkMirroredBands() {
  const double dt = App.dt;
  double t = dt;
  int k = 0;
  int s = TruncatedColumn(dt);
  for (int i = 0; i < App.width; ++i) {
    Maps.point_map[i] = s;
    Maps.pos_map[i] = k;
    --s;
    if (std::trunc(t) == i + 1) {
      Maps.th_flg_map[i + 1] = 1;
      Maps.aa_map[i + 1] = s;
      Maps.aa_pos_map[i + 1] = k;
      Maps.frac[i + 1] = t - std::trunc(t);
      t += dt;
      s = TruncatedColumn(t);
      if (++k == App.view_num) k = 0;
    }
  }
}

}  // namespace

void RenderPrint() {
  App.dt = App.pitch / App.view_num;
  for (int i = 0; i < App.width; ++i) Maps.th_flg_map[i] = 0;
  WalkMirroredBands();
  const int width = App.width;
  for (int y = 0; y < App.height - 1; ++y) {
    for (int x = 0; x < width; ++x) {
      SelectIfExists(kWorkSlot);
      const int first = width * ViewOfBand(Maps.pos_map[x]) + Maps.point_map[x];
      int colour = GUV_GetPixel(first, y);
      if (Maps.th_flg_map[x] != 0 && App.aa) {
        const int second = width * ViewOfBand(Maps.aa_pos_map[x]) + Maps.aa_map[x];
        colour = BlendColor(colour, GUV_GetPixel(second, y), Maps.frac[x]);
      }
      SelectIfExists(kResultSlot);
      GUV_SetPixel(x, y, colour);
    }
  }
  if (ImageSlotTable[kResultSlot].inUse) GUV_ShowImage(kResultSlot);
}
