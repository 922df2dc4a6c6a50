#include "app/beta_render.h"

#include <immintrin.h>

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
#include "app/wide_rows.h"

namespace {

constexpr int kBandStartFlag = 0xFFFFFF;
constexpr int kMapSlots[] = {kPosMapSlot, kPointMapSlot, kBoundaryMapSlot, kSecondColumnMapSlot,
                             kSecondPosMapSlot};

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
  Weights.rowLength = columns;
  Weights.weights.resize(static_cast<std::size_t>(std::max(groups, 0)) * columns);
  ForEachRow(ThreadsFor(6.0 * groups * columns), groups, [&](int r, int) {
    const int p = App.height - 3 * r;
    DrawMapRow(kPosMapSlot, Maps.pos_map + p, r, columns);
    DrawMapRow(kPointMapSlot, Maps.point_map, r, columns);
    DrawMapRow(kBoundaryMapSlot, Maps.th_flg_map + p, r, columns);
    DrawMapRow(kSecondColumnMapSlot, Maps.aa_map, r, columns);
    DrawMapRow(kSecondPosMapSlot, Maps.aa_pos_map + p, r, columns);
    std::memcpy(Weights.weights.data() + static_cast<std::size_t>(r) * columns, Maps.frac + p,
                sizeof(double) * static_cast<std::size_t>(columns));
  });
  if (groups <= 0 || columns <= 0) return;
  RepeatSelections(
      {kPosMapSlot, kPointMapSlot, kBoundaryMapSlot, kSecondColumnMapSlot, kSecondPosMapSlot},
      std::min(columns * groups, 2));
  PenX = columns - 1;
  PenY = groups - 1;
}

// Row r of each map window BETA reads, and the work image's row 3r (null below its edge).
struct GroupRows {
  const std::uint32_t *pos, *point, *flag, *secondPos;
  const std::uint32_t* work;
};

GroupRows RowsOfGroup(int r) {
  const ImageSlot& work = ImageSlotTable[kWorkSlot];
  return {WordRow(kPosMapSlot, r), WordRow(kPointMapSlot, r),
          App.aa ? WordRow(kBoundaryMapSlot, r) : nullptr, WordRow(kSecondPosMapSlot, r),
          3 * r < work.height ? WordRow(kWorkSlot, 3 * r) : nullptr};
}

// What every diagonal of a render uses, read once.
struct BetaSettings {
  int pictureColumns, workWidth;
  int view_pos, pic_num;
  bool loop;
};

BetaSettings SettingsOfRender() {
  return {3 * App.width, ImageSlotTable[kWorkSlot].width, App.view_pos, App.pic_num, App.loop};
}

// What the starting bands' colours of a row group read.
struct StartColourRows {
  const std::uint32_t *pos, *point, *workRow;
  unsigned workWidth;
  int columns, view_pos;
  bool loop;
  int pic_num;
};

// Every diagonal's colour from its starting band: diagonals from `first` on, one by one.
void StartColours(const StartColourRows& rows, int first, int* out) {
  for (int x = first; x < rows.columns; ++x) {
    const int view =
        ViewOfBand(static_cast<int>(rows.pos[x]), rows.view_pos, rows.loop, rows.pic_num);
    const int at = static_cast<int>(rows.point[x]) + rows.columns * view;
    out[x] = static_cast<unsigned>(at) < rows.workWidth ? static_cast<int>(rows.workRow[at]) : 0;
  }
}

// The same sixteen diagonals at a time, each lane as one diagonal: its view shifted and
// wrapped, its work column, and a gather of the columns inside the work image (0 outside).
[[gnu::target("avx512f")]] void StartColoursWide(const StartColourRows& rows, int* out) {
  const __m512i view_pos = _mm512_set1_epi32(rows.view_pos);
  const __m512i pic_num = _mm512_set1_epi32(rows.pic_num);
  const __m512i columns = _mm512_set1_epi32(rows.columns);
  const __m512i workWidth = _mm512_set1_epi32(static_cast<int>(rows.workWidth));
  int x = 0;
  for (; x + 16 <= rows.columns; x += 16) {
    __m512i view = _mm512_add_epi32(_mm512_loadu_si512(rows.pos + x), view_pos);
    if (rows.loop) {
      const __mmask16 past = _mm512_cmpge_epi32_mask(view, pic_num);
      view = _mm512_mask_sub_epi32(view, past, view, pic_num);
    }
    const __m512i at =
        _mm512_add_epi32(_mm512_loadu_si512(rows.point + x), _mm512_mullo_epi32(columns, view));
    const __mmask16 inside = _mm512_cmplt_epu32_mask(at, workWidth);
    const __m512i colours =
        _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), inside, at, rows.workRow, 4);
    _mm512_storeu_si512(out + x, colours);
  }
  StartColours(rows, x, out);
}

// The diagonals of row group r. The rows and the line are held in locals, which the compiler
// need not read again after each store.
void RenderGroup(const BetaSettings& settings, const GroupRows& rows, int r, DiagonalLine& line) {
  int* const out = &line.At(0);
  const int columns = settings.pictureColumns;
  const std::uint32_t* const workRow = rows.work;
  if (workRow == nullptr) {
    std::fill(out, out + columns, 0);
    return;
  }
  const unsigned workWidth = static_cast<unsigned>(settings.workWidth);
  const auto work = [&](int x) {
    return static_cast<unsigned>(x) < workWidth ? static_cast<int>(workRow[x]) : 0;
  };
  const int view_pos = settings.view_pos, pic_num = settings.pic_num;
  const bool loop = settings.loop;
  const auto view = [&](std::uint32_t band) {
    return ViewOfBand(static_cast<int>(band), view_pos, loop, pic_num);
  };
  const std::uint32_t* const pos = rows.pos;
  const std::uint32_t* const point = rows.point;
  const std::uint32_t* const flag = rows.flag;
  const std::uint32_t* const secondPos = rows.secondPos;
  const StartColourRows start{pos, point, workRow, workWidth, columns, view_pos, loop, pic_num};
  const bool wide = WideRowsAvailable();
  if (wide) {
    StartColoursWide(start, out);
  } else {
    StartColours(start, 0, out);
  }
  if (flag == nullptr) return;
  for (int x = 0; x < columns; ++x) {
    if (flag[x] == 0) continue;
    // The ending band's own column sequence is the identity here, so it continues at x.
    const int c2 = work(x + columns * view(secondPos[x]));
    out[x] = BlendColor(out[x], c2, Weights.At(r, x));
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
  // WalkBands only sets flags, so earlier band starts, PRINT's included, must go first. Old aa
  // entries may stay, since they count only where a flag is set.
  for (int i = 0; i < positions; ++i) Maps.th_flg_map[i] = 0;
  WalkBands(positions);
  DrawMaps();
}

void RenderBeta() {
  SelectIfExists(kWorkSlot);
  const int columns = 3 * App.width;
  const int groups = App.height / 3;
  if (!HasBetaWindows(columns, groups)) return;
  const int threads = ThreadsFor(4.0 * groups * columns);
  const BetaSettings settings = SettingsOfRender();
  std::vector<DiagonalLine> lines(static_cast<std::size_t>(threads), DiagonalLine(columns));
  ForEachRow(threads, groups, [&](int r, int thread) {
    DiagonalLine& line = lines[static_cast<std::size_t>(thread)];
    RenderGroup(settings, RowsOfGroup(r), r, line);
    WriteDiagonalRows(line, r, App.width);
  });
  LeaveBetaSelections(columns, groups);
  GUV_ShowImage(kResultSlot);
}
