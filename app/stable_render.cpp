#include "stable_render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app_state.h"
#include "band_colour.h"
#include "image_access.h"
#include "interlace_maps.h"
#include "row_threads.h"
#include "slot_rows.h"

namespace {

constexpr std::uint32_t kChannelMasks[3] = {0xFF0000, 0x00FF00, 0x0000FF};

// One column of the lens walk: the work column it reads in row group 0 (three further right
// per row group), and whether and how much it blends with the column before it.
struct WalkStep {
  int column;
  bool blend;
  double frac;
};

// The lens walk: lenses of view_num bands from column 0 until one begins at or past the right
// edge; a band ends where its threshold, truncated, is reached.
std::vector<WalkStep> WalkLenses(int picture_columns) {
  std::vector<WalkStep> steps;
  int x = 0;
  double t = App.dt;
  bool boundary = false;
  double frac = 0;
  while (x < 3 * App.width) {
    for (int h = 0; h < App.view_num;) {
      steps.push_back({ViewOfBand(h) * picture_columns + x, boundary && App.aa, frac});
      ++x;
      boundary = false;
      if (x >= TruncatedColumn(t)) {
        ++h;
        boundary = true;
        frac = t - std::trunc(t);
        t += App.dt;
      }
    }
  }
  return steps;
}

// PutSubpixelDiagonal on rows of the result: `rows` are rows 3r ... 3r + 2, null below it.
void PutDiagonalInRows(std::uint32_t* const rows[3], int width, int s, int colour) {
  for (int k = 0; k < 3; ++k) {
    const int x = (s + k) / 3;
    if (rows[k] == nullptr || x >= width) continue;
    const std::uint32_t mask = kChannelMasks[(s + k) % 3];
    rows[k][x] = (rows[k][x] & ~mask) | (static_cast<std::uint32_t>(colour) & mask);
  }
}

// Row group r over the whole walk: the source column and the output diagonal both move three
// sub-pixels right per row group.
void RenderGroup(const std::vector<WalkStep>& steps, int r) {
  const ImageSlot& work = ImageSlotTable[kWorkSlot];
  const ImageSlot& result = ImageSlotTable[kResultSlot];
  const std::uint32_t* source = 3 * r < work.height ? WordRow(kWorkSlot, 3 * r) : nullptr;
  std::uint32_t* rows[3];
  for (int k = 0; k < 3; ++k) {
    rows[k] = 3 * r + k < result.height ? WordRow(kResultSlot, 3 * r + k) : nullptr;
  }
  const int first_diagonal = App.view_num / 2 + 3 * r;
  int previous = 0;
  for (std::size_t x = 0; x < steps.size(); ++x) {
    const WalkStep& step = steps[x];
    const int column = step.column + 3 * r;
    const bool inside =
        source != nullptr && static_cast<unsigned>(column) < static_cast<unsigned>(work.width);
    const int c = inside ? static_cast<int>(source[column]) : 0;
    const int out = step.blend ? BlendColor(c, previous, step.frac) : c;
    previous = c;
    const int s = first_diagonal + static_cast<int>(x);
    if (s >= 0) PutDiagonalInRows(rows, result.width, s, out);
  }
}

}  // namespace

void PutSubpixelDiagonal(int s, int colour, int r) {
  if (s < 0) return;
  for (int k = 0; k < 3; ++k) {
    const int mask = static_cast<int>(kChannelMasks[(s + k) % 3]);
    const int x = (s + k) / 3;
    const int y = 3 * r + k;
    GUV_SetPixel(x, y, (GUV_GetPixel(x, y) & ~mask) | (colour & mask));
  }
}

// Each row group keeps its own previous colour, so the groups are rendered one after another
// (or side by side), each along the whole walk.
void RenderStable() {
  if (!HoldsWords(kWorkSlot, 1, 1) || !HoldsWords(kResultSlot, 1, 1)) return;
  const int picture_columns = ImageSlotTable[kWorkSlot].width / App.pic_num;
  App.dt = App.pitch / App.view_num;
  SelectIfExists(kResultSlot);
  GUV_FillBox(0, 0, ImageSlotTable[kResultSlot].width, ImageSlotTable[kResultSlot].height, 0, 0);
  const int groups = App.height / 3;
  const std::vector<WalkStep> steps = WalkLenses(picture_columns);
  ForEachRow(RowThreads(), groups, [&](int r, int) { RenderGroup(steps, r); });
  const int count = static_cast<int>(std::min<std::size_t>(steps.size(), 5));
  if (groups > 0 && count > 0) {
    RepeatSelections({kWorkSlot, kResultSlot}, count);
    const int s = App.view_num / 2 + static_cast<int>(steps.size()) - 1 + 3 * (groups - 1);
    PenX = (s + 2) / 3;
    PenY = 3 * (groups - 1) + 2;
  }
  GUV_ShowImage(kResultSlot);
}
