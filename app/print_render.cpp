#include "app/print_render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/app_state.h"
#include "app/band_colour.h"
#include "app/image_access.h"
#include "app/interlace_maps.h"
#include "app/row_threads.h"
#include "app/slot_rows.h"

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

// What result column x reads in every row: its work column, and at a band start with aa the
// ending band's column and the blend weight.
struct PrintColumn {
  int first;
  bool blend;
  int second;
  double frac;
};

std::vector<PrintColumn> PrintColumns() {
  const int width = App.width;
  std::vector<PrintColumn> columns(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    PrintColumn& column = columns[static_cast<std::size_t>(x)];
    column.first = width * ViewOfBand(Maps.pos_map[x]) + Maps.point_map[x];
    column.blend = Maps.th_flg_map[x] != 0 && App.aa;
    if (column.blend) {
      column.second = width * ViewOfBand(Maps.aa_pos_map[x]) + Maps.aa_map[x];
      column.frac = Maps.frac[x];
    }
  }
  return columns;
}

int WorkPixel(const std::uint32_t* row, int width, int x) {
  if (row == nullptr || static_cast<unsigned>(x) >= static_cast<unsigned>(width)) return 0;
  return static_cast<int>(row[x]);
}

void RenderPrintRow(const std::vector<PrintColumn>& columns, int y) {
  const ImageSlot& work = ImageSlotTable[kWorkSlot];
  const std::uint32_t* source = y < work.height ? WordRow(kWorkSlot, y) : nullptr;
  std::uint32_t* out = WordRow(kResultSlot, y);
  const int count = std::min(static_cast<int>(columns.size()), ImageSlotTable[kResultSlot].width);
  for (int x = 0; x < count; ++x) {
    const PrintColumn& column = columns[static_cast<std::size_t>(x)];
    int colour = WorkPixel(source, work.width, column.first);
    if (column.blend) {
      colour = BlendColor(colour, WorkPixel(source, work.width, column.second), column.frac);
    }
    out[x] = static_cast<std::uint32_t>(colour);
  }
}

}  // namespace

void RenderPrint() {
  App.dt = App.pitch / App.view_num;
  for (int i = 0; i < App.width; ++i) Maps.th_flg_map[i] = 0;
  WalkMirroredBands();
  if (!HoldsWords(kWorkSlot, 1, 1) || !HoldsWords(kResultSlot, 1, 1)) return;
  const std::vector<PrintColumn> columns = PrintColumns();
  const int rows = std::min(App.height - 1, ImageSlotTable[kResultSlot].height);
  ForEachRow(ThreadsFor(2.0 * rows * App.width), rows,
             [&](int y, int) { RenderPrintRow(columns, y); });
  if (App.height > 1 && App.width > 0) {
    RepeatSelections({kWorkSlot, kResultSlot}, std::min((App.height - 1) * App.width, 5));
    PenX = App.width - 1;
    PenY = App.height - 2;
  }
  GUV_ShowImage(kResultSlot);
}
