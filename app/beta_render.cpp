/*
 * Interlaces the pictures at sub-pixel precision in two stages. BuildBetaMaps walks the bands
 * along one line, and DrawMaps slants that line into windows 3 to 7 and Weights. RenderBeta then
 * reads these back, takes one colour per diagonal and spreads it over three result rows. The maps
 * must be rebuilt when pitch, view_num, width or height changes; a new view_pos or work image
 * needs only RenderBeta.
 */
#include "beta_render.h"

#include <cmath>

#include "app_state.h"
#include "band_colour.h"
#include "image_access.h"
#include "interlace_maps.h"

namespace {

constexpr int kBandStartFlag = 0xFFFFFF;

// One buffer per result row of a row group; line k starts k sub-pixels in, and its first k
// entries are never written, which leaves the left edge's missing channels at 0.
int Line0[3 * kMaxWidth];
// The extra entries take the last k writes, which run past the visible columns.
int Line1[3 * kMaxWidth + 1];
int Line2[3 * kMaxWidth + 2];

constexpr int kChannelMasks[3] = {0xFF0000, 0x00FF00, 0x0000FF};

void WalkBands(int positions) {
  double t = App.dt;
  int k = 0;
  for (int i = 0; i < positions; ++i) {
    Maps.pos_map[i] = k;
    Maps.point_map[i] = i;
    // With pitch 9.9383 and 2 views dt is 4.96915: the first threshold marks position 4, stores
    // 0.96915 as the share of ending band 0, and band 1 begins there.
    if (std::trunc(t) == i + 1) {
      Maps.th_flg_map[i + 1] = kBandStartFlag;
      Maps.aa_map[i + 1] = i + 1;
      Maps.aa_pos_map[i + 1] = k;
      Maps.frac[i + 1] = t - std::trunc(t);
      if (++k == App.view_num) k = 0;
      t += App.dt;
    }
  }
}

void DrawMaps() {
  const int columns = 3 * App.width;
  const int groups = App.height / 3;
  Weights.row_length = columns;
  Weights.weights.assign(static_cast<std::size_t>(groups) * columns, 0.0);
  for (int r = 0; r < groups; ++r) {
    for (int x = 0; x < columns; ++x) {
      // p falls by 3 per row group, so band edges move 3 sub-pixels right: x = 3 in group 1 has
      // the p of x = 0 in group 0. Source columns do not slant and are looked up by x.
      const int p = App.height - 3 * r + x;
      SelectIfExists(kPosMapSlot);
      GUV_SetPixel(x, r, Maps.pos_map[p]);
      SelectIfExists(kPointMapSlot);
      GUV_SetPixel(x, r, Maps.point_map[x]);
      SelectIfExists(kBoundaryMapSlot);
      GUV_SetPixel(x, r, Maps.th_flg_map[p]);
      SelectIfExists(kSecondColumnMapSlot);
      GUV_SetPixel(x, r, Maps.aa_map[x]);
      SelectIfExists(kSecondPosMapSlot);
      GUV_SetPixel(x, r, Maps.aa_pos_map[p]);
      Weights.weights[static_cast<std::size_t>(r) * columns + x] = Maps.frac[p];
    }
  }
}

int DiagonalColour(int x, int r) {
  const int picture_columns = 3 * App.width;
  const bool band_start = App.aa && ReadPixelOf(kBoundaryMapSlot, x, r) != 0;
  const int point = ReadPixelOf(kPointMapSlot, x, r);
  const int first_view = ViewOfBand(ReadPixelOf(kPosMapSlot, x, r));
  if (!band_start) return ReadPixelOf(kWorkSlot, point + picture_columns * first_view, 3 * r);
  const int second_view = ViewOfBand(ReadPixelOf(kSecondPosMapSlot, x, r));
  const int c1 = ReadPixelOf(kWorkSlot, point + picture_columns * first_view, 3 * r);
  // The ending band's own column sequence is the identity here, so it continues at x.
  const int c2 = ReadPixelOf(kWorkSlot, x + picture_columns * second_view, 3 * r);
  return BlendColor(c1, c2, Weights.At(r, x));
}

}  // namespace

void BuildBetaMaps() {
  App.dt = App.pitch / App.view_num;
  const int positions = 3 * App.width + App.height;
  // WalkBands only sets flags, so earlier band starts, PRINT's included, must go first. Old aa
  // entries may stay, since they count only where a flag is set.
  for (int i = 0; i < positions; ++i) Maps.th_flg_map[i] = 0;
  WalkBands(positions);
  DrawMaps();
}

void RenderBeta() {
  SelectIfExists(kWorkSlot);
  const int columns = 3 * App.width;
  for (int r = 0; r < App.height / 3; ++r) {
    for (int x = 0; x < columns; ++x) {
      const int colour = DiagonalColour(x, r);
      // Each colour gives one channel to each of three rows: x = 0 supplies red in row 0, green in
      // row 1 and blue in row 2, all in pixel 0.
      Line0[x] = colour & kChannelMasks[x % 3];
      Line1[x + 1] = colour & kChannelMasks[(x + 1) % 3];
      Line2[x + 2] = colour & kChannelMasks[(x + 2) % 3];
    }
    // DiagonalColour leaves a map or the work image current, so the result is selected again
    // before writing.
    SelectIfExists(kResultSlot);
    const int* const lines[3] = {Line0, Line1, Line2};
    for (int j = 0; j < App.width; ++j) {
      for (int k = 0; k < 3; ++k) {
        const int* line = lines[k];
        GUV_SetPixel(j, 3 * r + k, line[3 * j] | line[3 * j + 1] | line[3 * j + 2]);
      }
    }
  }
  if (ImageSlotTable[kResultSlot].inUse) GUV_ShowImage(kResultSlot);
}
