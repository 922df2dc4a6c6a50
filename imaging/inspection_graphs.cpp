// What each graph holds is a row of fixed tables: its title, size, curves and labels.
#include "imaging/inspection_graphs.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imaging/drawing.h"
#include "imaging/pixels.h"
#include "imaging/profile_plots.h"

namespace {

constexpr int kTitleBufferBytes = 512;
// Must stay one more than kProfileBottom in profile_plots.cpp, which puts value 0 on row 127 and
// full scale on row 0.
constexpr int kProfileHeight = 128;
constexpr int kPlaneSize = 256;

struct Curve {
  ProfileComponent component;
  int colour;
  const char* label;
  int labelX;
  int labelBaseline;
};

struct LineGraph {
  int command;
  // Takes exactly one %d, filled with the row number y.
  const char* titleFormat;
  int originX;  // also the room left of the curves for the labels; 0: the chroma plane
  int curveCount;
  Curve curves[3];
};

constexpr LineGraph kLineGraphs[] = {
    {kCommandLineRgb,
     "RGB(Y=%d)",
     12,
     3,
     {{ProfileComponent::kR, 0xFF0000, "R", 2, 40},
      {ProfileComponent::kG, 0x00FF00, "G", 2, 72},
      {ProfileComponent::kB, 0x0000FF, "B", 2, 104}}},
    {kCommandLineHsv,
     "HSV(Y=%d)",
     12,
     3,
     {{ProfileComponent::kH, 0xFFFF00, "H", 2, 40},
      {ProfileComponent::kS, 0xFF00FF, "S", 2, 72},
      {ProfileComponent::kV, 0x00FFFF, "V", 2, 104}}},
    {kCommandLineYCrCb,
     "YCrCb(Y=%d)",
     20,
     3,
     {{ProfileComponent::kY, 0xFFFFFF, "Y", 4, 40},
      {ProfileComponent::kCr, 0xFF8888, "Cr", 2, 72},
      {ProfileComponent::kCb, 0x8888FF, "Cb", 2, 104}}},
    {kCommandLineLumi, "Luminance(Y=%d)", 12, 1, {{ProfileComponent::kLumi, 0xFFFFFF, "L", 2, 40}}},
    {kCommandLineCrCb, "CrCb(Y=%d)", 0, 0, {}},
};

const LineGraph* FindLineGraph(int command) {
  for (const LineGraph& graph : kLineGraphs)
    if (graph.command == command) return &graph;
  return nullptr;
}

// The first slot that accepts the graph, which is then current; -1 when none does.
int CreateGraph(const char* title, int width, int height) {
  for (int slot = 0; slot < kImageSlotCount; ++slot)
    if (GUV_CreateImage(slot, title, 0, 0, width, height, 100) == 0) return slot;
  return -1;
}

// Leaves the process-wide text position and colour changed; nothing here puts them back.
void DrawLabel(const Curve& curve) {
  TextX = TextLeft = curve.labelX;
  TextY = curve.labelBaseline;
  guv_tc = curve.colour;
  DrawString(curve.label);
}

// Each PlotProfile call starts its own path over the same row. Plotting begins at originX, so with
// an origin of 12 the columns 0 to 11 stay free for the labels.
void DrawProfiles(const LineGraph& graph, const void* row, int count) {
  for (int i = 0; i < graph.curveCount; ++i)
    PlotProfile(row, graph.originX, count, graph.curves[i].component, graph.curves[i].colour);
  for (int i = 0; i < graph.curveCount; ++i) DrawLabel(graph.curves[i]);
}

}  // namespace

int MakeLineGraph(int command, int y) {
  const LineGraph* graph = FindLineGraph(command);
  if (!graph || CurrentImage < 0 || CurrentImage >= kImageSlotCount) return -1;
  // The width and the row are taken before CreateGraph, because a new graph becomes the current
  // image and a later read would come from the graph itself.
  const int width = ImageSlotTable[CurrentImage].width;
  char title[kTitleBufferBytes];
  std::snprintf(title, sizeof title, graph->titleFormat, y);
  // Room for a row of either depth: the Lumi curve reads the same memory as bytes.
  std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
  ReadImageRow(row.data(), y, width);
  // An RGB graph of a 320-pixel row is 332 x 128, with its curves in columns 12 to 331; the
  // plane's size does not depend on the row.
  const bool plane = graph->originX == 0;
  const int slot = plane ? CreateGraph(title, kPlaneSize, kPlaneSize)
                         : CreateGraph(title, width + graph->originX, kProfileHeight);
  if (slot < 0) return -1;
  if (plane) {
    PlotCrCbRow(row.data(), width);
  } else {
    DrawProfiles(*graph, row.data(), width);
  }
  RepaintImage(slot);
  return slot;
}

int MakeAreaGraph(int x1, int y1, int x2, int y2) {
  char title[kTitleBufferBytes];
  std::snprintf(title, sizeof title, "CrCb(%d,%d)-(%d,%d)", x1, y1, x2, y2);
  // Both corners are included: (10,20)-(12,21) gives 3 x 2, so six words. Reversed corners give a
  // size of zero or less and end the call before anything is allocated or created.
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  if (w <= 0 || h <= 0) return -1;
  std::vector<std::uint32_t> area(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  // The pixels must be copied out before the graph takes over as the current image; parts outside
  // the image come as 0.
  CopyImageArea(area.data(), x1, y1, w, h);
  const int slot = CreateGraph(title, kPlaneSize, kPlaneSize);
  if (slot < 0) return -1;
  PlotCrCbArea(h, area.data(), w);
  GUV_ShowImage(slot);
  return slot;
}
