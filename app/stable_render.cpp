#include "app/stable_render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "app/band_colour.h"
#include "app/diagonal_rows.h"
#include "app/image_access.h"
#include "app/interlace_maps.h"
#include "app/row_threads.h"
#include "app/slot_rows.h"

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
std::vector<WalkStep> WalkLenses(int pictureColumns) {
  std::vector<WalkStep> steps;
  int x = 0;
  double t = App.dt;
  bool boundary = false;
  double frac = 0;
  while (x < 3 * App.width) {
    for (int h = 0; h < App.view_num;) {
      steps.push_back({ViewOfBand(h) * pictureColumns + x, boundary && App.aa, frac});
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

// Row group r over the whole walk: the source column and the output diagonal both move three
// sub-pixels right per row group. Each diagonal is written once at most, so the group's rows
// are its diagonals, black where the walk wrote none.
void RenderGroup(const std::vector<WalkStep>& steps, int r, DiagonalLine& line) {
  const ImageSlot& work = ImageSlotTable[kWorkSlot];
  const std::uint32_t* source = 3 * r < work.height ? WordRow(kWorkSlot, 3 * r) : nullptr;
  const int columns = 3 * App.width;
  std::fill(line.colours.begin(), line.colours.end(), 0);
  const int first_diagonal = App.view_num / 2 + 3 * r;
  const int count = std::min(static_cast<int>(steps.size()), columns - first_diagonal);
  int previous = 0;
  for (int x = 0; x < count; ++x) {
    const WalkStep& step = steps[static_cast<std::size_t>(x)];
    const int column = step.column + 3 * r;
    const bool inside =
        source != nullptr && static_cast<unsigned>(column) < static_cast<unsigned>(work.width);
    const int c = inside ? static_cast<int>(source[column]) : 0;
    line.At(first_diagonal + x) = step.blend ? BlendColor(c, previous, step.frac) : c;
    previous = c;
  }
  WriteDiagonalRows(line, r, App.width);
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
  const int pictureColumns = ImageSlotTable[kWorkSlot].width / App.pic_num;
  App.dt = App.pitch / App.view_num;
  SelectIfExists(kResultSlot);
  const ImageSlot& result = ImageSlotTable[kResultSlot];
  const int groups = App.height / 3;
  // Black first; the box's lines would also move the pen, which the diagonals move on from
  // when there are any.
  if (groups > 0) {
    std::memset(WordRow(kResultSlot, 0), 0, std::size_t{4} * result.width * result.height);
  } else {
    GUV_FillBox(0, 0, result.width, result.height, 0, 0);
  }
  const std::vector<WalkStep> steps = WalkLenses(pictureColumns);
  const int threads = ThreadsFor(4.0 * groups * App.width);
  std::vector<DiagonalLine> lines(static_cast<std::size_t>(threads), DiagonalLine(3 * App.width));
  ForEachRow(threads, groups, [&](int r, int thread) {
    RenderGroup(steps, r, lines[static_cast<std::size_t>(thread)]);
  });
  const int count = static_cast<int>(std::min<std::size_t>(steps.size(), 5));
  if (groups > 0 && count > 0) {
    RepeatSelections({kWorkSlot, kResultSlot}, count);
    const int s = App.view_num / 2 + static_cast<int>(steps.size()) - 1 + 3 * (groups - 1);
    PenX = (s + 2) / 3;
    PenY = 3 * (groups - 1) + 2;
  }
  GUV_ShowImage(kResultSlot);
}
