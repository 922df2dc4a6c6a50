#include "beta_render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app_state.h"
#include "band_colour.h"
#include "image_access.h"
#include "interlace_maps.h"
#include "row_threads.h"
#include "slot_rows.h"

namespace {

constexpr int kBandStartFlag = 0xFFFFFF;
constexpr std::uint32_t kChannelMasks[3] = {0xFF0000, 0x00FF00, 0x0000FF};
constexpr int kMapSlots[] = {kPosMapSlot, kPointMapSlot, kBoundaryMapSlot, kSecondColumnMapSlot,
                             kSecondPosMapSlot};

void WalkBands(int positions) {
  double t = App.dt;
  int k = 0;
  for (int i = 0; i < positions; ++i) {
    Maps.pos_map[i] = k;
    Maps.point_map[i] = i;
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

// Row r of a map window is a slice of its array: from position height - 3r for the maps of
// positions, from 0 for the column maps. Pixels beyond a window's edge are not drawn.
void DrawMapRow(int slot, const int* values, int r, int columns) {
  const ImageSlot& image = ImageSlotTable[slot];
  if (!image.inUse || image.depth != 32 || r >= image.height) return;
  const int count = std::min(columns, image.width);
  std::memcpy(WordRow(slot, r), values, sizeof(int) * static_cast<std::size_t>(count));
}

void DrawMaps() {
  const int columns = 3 * App.width;
  const int groups = App.height / 3;
  Weights.row_length = columns;
  Weights.weights.resize(static_cast<std::size_t>(std::max(groups, 0)) * columns);
  for (int r = 0; r < groups; ++r) {
    const int p = App.height - 3 * r;
    DrawMapRow(kPosMapSlot, Maps.pos_map + p, r, columns);
    DrawMapRow(kPointMapSlot, Maps.point_map, r, columns);
    DrawMapRow(kBoundaryMapSlot, Maps.th_flg_map + p, r, columns);
    DrawMapRow(kSecondColumnMapSlot, Maps.aa_map, r, columns);
    DrawMapRow(kSecondPosMapSlot, Maps.aa_pos_map + p, r, columns);
    std::memcpy(Weights.weights.data() + static_cast<std::size_t>(r) * columns, Maps.frac + p,
                sizeof(double) * static_cast<std::size_t>(columns));
  }
  if (groups <= 0 || columns <= 0) return;
  RepeatSelections(
      {kPosMapSlot, kPointMapSlot, kBoundaryMapSlot, kSecondColumnMapSlot, kSecondPosMapSlot},
      std::min(columns * groups, 2));
  PenX = columns - 1;
  PenY = groups - 1;
}

// Row r of each map window BETA reads, and the work image's row 3r (null below its edge).
struct GroupRows {
  const std::uint32_t *pos, *point, *flag, *second_pos;
  const std::uint32_t* work;
  int work_width;
};

GroupRows RowsOfGroup(int r) {
  const ImageSlot& work = ImageSlotTable[kWorkSlot];
  return {WordRow(kPosMapSlot, r),
          WordRow(kPointMapSlot, r),
          App.aa ? WordRow(kBoundaryMapSlot, r) : nullptr,
          WordRow(kSecondPosMapSlot, r),
          3 * r < work.height ? WordRow(kWorkSlot, 3 * r) : nullptr,
          work.width};
}

int WorkPixel(const GroupRows& rows, int x) {
  if (rows.work == nullptr || static_cast<unsigned>(x) >= static_cast<unsigned>(rows.work_width))
    return 0;
  return static_cast<int>(rows.work[x]);
}

int DiagonalColour(const GroupRows& rows, int x, int r) {
  const int picture_columns = 3 * App.width;
  const bool band_start = rows.flag != nullptr && rows.flag[x] != 0;
  const int point = static_cast<int>(rows.point[x]);
  const int first_view = ViewOfBand(static_cast<int>(rows.pos[x]));
  const int c1 = WorkPixel(rows, point + picture_columns * first_view);
  if (!band_start) return c1;
  const int second_view = ViewOfBand(static_cast<int>(rows.second_pos[x]));
  // The ending band's own column sequence is the identity here, so it continues at x.
  const int c2 = WorkPixel(rows, x + picture_columns * second_view);
  return BlendColor(c1, c2, Weights.At(r, x));
}

// Channel c of pixel j in row 3r + k comes from diagonal 3j + c - k, and is 0 left of
// diagonal 0; `colours` holds two zeros before diagonal 0.
void WriteGroup(const std::vector<int>& colours, int r) {
  const ImageSlot& result = ImageSlotTable[kResultSlot];
  const int* diagonal = colours.data() + 2;
  for (int k = 0; k < 3 && 3 * r + k < result.height; ++k) {
    std::uint32_t* out = WordRow(kResultSlot, 3 * r + k);
    const int count = std::min(App.width, result.width);
    for (int j = 0; j < count; ++j) {
      const int* d = diagonal + 3 * j - k;
      out[j] = (d[0] & kChannelMasks[0]) | (d[1] & kChannelMasks[1]) | (d[2] & kChannelMasks[2]);
    }
  }
}

// The windows BETA reads and writes, as the maps and the program make them.
bool HasBetaWindows(int columns, int groups) {
  return HoldsWords(kPosMapSlot, columns, groups) && HoldsWords(kPointMapSlot, columns, groups) &&
         (!App.aa || HoldsWords(kBoundaryMapSlot, columns, groups)) &&
         HoldsWords(kSecondPosMapSlot, columns, groups) && HoldsWords(kWorkSlot, 1, 1) &&
         HoldsWords(kResultSlot, 1, 1);
}

// The selections the last diagonals' reads make, one window per read.
void RepeatDiagonalSelections(const GroupRows& rows, int x) {
  const bool band_start = rows.flag != nullptr && rows.flag[x] != 0;
  if (App.aa) SelectIfExists(kBoundaryMapSlot);
  RepeatSelections({kPointMapSlot, kPosMapSlot}, 1);
  if (band_start) RepeatSelections({kSecondPosMapSlot, kWorkSlot}, 1);
  SelectIfExists(kWorkSlot);
}

void LeaveBetaSelections(int columns, int groups) {
  if (groups <= 0 || columns <= 0) return;
  const GroupRows rows = RowsOfGroup(groups - 1);
  for (int x = std::max(columns - 3, 0); x < columns; ++x) RepeatDiagonalSelections(rows, x);
  SelectIfExists(kResultSlot);
  if (App.width <= 0) return;
  PenX = App.width - 1;
  PenY = 3 * groups - 1;
}

}  // namespace

void BuildBetaMaps() {
  App.dt = App.pitch / App.view_num;
  const int positions = 3 * App.width + App.height;
  for (int i = 0; i < positions; ++i) Maps.th_flg_map[i] = 0;
  WalkBands(positions);
  DrawMaps();
}

void RenderBeta() {
  SelectIfExists(kWorkSlot);
  const int columns = 3 * App.width;
  const int groups = App.height / 3;
  if (!HasBetaWindows(columns, groups)) return;
  const int threads = RowThreads();
  std::vector<std::vector<int>> colours(static_cast<std::size_t>(threads),
                                        std::vector<int>(static_cast<std::size_t>(columns) + 3));
  ForEachRow(threads, groups, [&](int r, int thread) {
    std::vector<int>& line = colours[static_cast<std::size_t>(thread)];
    const GroupRows rows = RowsOfGroup(r);
    for (int x = 0; x < columns; ++x)
      line[static_cast<std::size_t>(x) + 2] = DiagonalColour(rows, x, r);
    WriteGroup(line, r);
  });
  LeaveBetaSelections(columns, groups);
  GUV_ShowImage(kResultSlot);
}
