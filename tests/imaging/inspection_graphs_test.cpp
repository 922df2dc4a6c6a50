// The inspection tools' drawing: the Pixel tool's report, rows read for the graphs, profile
// curves, and the graphs made in new Image Windows from a row or a rectangle.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imaging/inspection_graphs.h"
#include "imaging/pixel_report.h"
#include "imaging/pixels.h"
#include "imaging/profile_plots.h"
#include "tests/imagewindow/image_window_env.h"
#include "tests/support/fake_image.h"
#include "tests/support/scoped_value.h"

namespace {

struct ReportCase {
  int value;
  int depth;
  const char* report;
};

TEST(PixelReport, PrintsEveryColourModelOrTheIndex) {
  const ReportCase cases[] = {
      {0xFFFFFF, 32,
       "(X,Y)=(3,4)\n(R,G,B)=(255,255,255)\n(H,S,V)=(0,0,255)\n(Y,Cr,Cb)=(255,0,0)\n"
       "(Y,u,v)=(255,0,0)\n(Y,I,Q)=(255,0,0)\n\n"},
      {0xFF0000, 32,
       "(X,Y)=(3,4)\n(R,G,B)=(255,0,0)\n(H,S,V)=(0,255,255)\n(Y,Cr,Cb)=(76,128,-42)\n"
       "(Y,u,v)=(76,-36,157)\n(Y,I,Q)=(76,152,53)\n\n"},
      {9, 8, "(X,Y)=(3,4)\n(Luminance)=(9)\n\n"},
  };
  for (const ReportCase& c : cases)
    EXPECT_EQ(FormatPixelReport(3, 4, c.value, c.depth), c.report) << std::hex << c.value;
}

TEST(ReadImageRow, CopiesTheRowAndZeroesWhatLiesOutside) {
  FakeImage image(3, 2);
  for (int x = 0; x < 3; ++x) GUV_SetPixel(x, 1, 0x010203 * (x + 1));
  std::vector<std::uint32_t> row(5, 0xDEAD);
  ReadImageRow(row.data(), 1, 5);
  EXPECT_EQ(row, (std::vector<std::uint32_t>{0x010203, 0x020406, 0x030609, 0, 0}));
  ReadImageRow(row.data(), 2, 5);
  EXPECT_EQ(row, std::vector<std::uint32_t>(5, 0));
}

TEST(ReadImageRow, ReadsBytesOfAnEightBitImageAndNothingOfAFreeSlot) {
  FakeImage image(5, 2, 8);
  GUV_SetPixel(4, 0, 200);
  std::vector<unsigned char> row(6, 77);
  ReadImageRow(row.data(), 0, 6);
  EXPECT_EQ(row, (std::vector<unsigned char>{0, 0, 0, 0, 200, 0}));
  image.Free();
  row.assign(6, 77);
  ReadImageRow(row.data(), 0, 6);
  EXPECT_EQ(row, std::vector<unsigned char>(6, 77));
}

// The row each value lands on: 127 - value * 127 / M.
TEST(PlotProfile, PutsZeroOnTheBottomRowAndTheFullScaleOnTheTop) {
  FakeImage graph(4, 128);
  struct Case {
    std::uint32_t pixel;
    ProfileComponent component;
    int row;
  };
  const Case cases[] = {
      {0x000000, ProfileComponent::kR, 127}, {0xFF0000, ProfileComponent::kR, 0},
      {0x008000, ProfileComponent::kG, 64},  {0xFF0000, ProfileComponent::kH, 127},
      {0xFF0001, ProfileComponent::kH, 0},   {0x00FFFF, ProfileComponent::kH, 64},
      {0x808080, ProfileComponent::kCr, 64}, {0xFFFFFF, ProfileComponent::kY, 0},
  };
  for (const Case& c : cases) {
    ClearImage(graph.slot());
    PlotProfile(&c.pixel, 2, 1, c.component, 0x123456);
    EXPECT_EQ(GUV_GetPixel(2, c.row), 0x123456) << std::hex << c.pixel;
    EXPECT_EQ(graph.CountOtherThan(0), 1);
  }
}

TEST(PlotProfile, JoinsThePointsIntoOneCurve) {
  FakeImage graph(8, 128);
  const unsigned char lumi[] = {0, 255};
  PlotProfile(lumi, 3, 2, ProfileComponent::kLumi, 0xFFFFFF);
  // A line from (3, 127) to (4, 0) lights every row once.
  EXPECT_EQ(graph.CountOtherThan(0), 128);
  EXPECT_EQ(PenX, 4);
  EXPECT_EQ(PenY, 0);
}

class Graphs : public ImageWindows {};

TEST_F(Graphs, LineRgbOfABlackRowMakesTheGraphInTheLowestFreeSlot) {
  ASSERT_EQ(GUV_CreateImage(0, "taken", 0, 0, 8, 8, 100), 0);
  ASSERT_EQ(GUV_CreateImage(2, "black", 0, 0, 640, 40, 100), 0);
  EXPECT_EQ(MakeLineGraph(kCommandLineRgb, 10), 1);
  const ImageSlot& graph = ImageSlotTable[1];
  EXPECT_EQ(graph.width, 652);
  EXPECT_EQ(graph.height, 128);
  EXPECT_STREQ(graph.name, "RGB(Y=10)");
  EXPECT_EQ(CurrentImage, 1);
  EXPECT_EQ(SelectionStack.At(0), 2);
  // Blue is drawn last, over red and green, along the bottom row.
  for (int x : {12, 300, 651}) EXPECT_EQ(GUV_GetPixel(x, 127), 0x0000FF) << x;
  EXPECT_EQ(GUV_GetPixel(11, 127), 0);
  for (int y = 0; y < 127; ++y) ASSERT_EQ(GUV_GetPixel(200, y), 0) << y;
  // The labels in their colours, left of the curves.
  int red = 0, green = 0, blue = 0;
  for (int y = 0; y < 127; ++y) {
    for (int x = 0; x < 12; ++x) {
      const int v = GUV_GetPixel(x, y);
      red += v == 0xFF0000, green += v == 0x00FF00, blue += v == 0x0000FF;
    }
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(green, 0);
  EXPECT_GT(blue, 0);
}

TEST_F(Graphs, EachLineToolHasItsTitleAndSize) {
  struct Case {
    int command;
    int depth;
    const char* name;
    int width;
    int height;
  };
  const Case cases[] = {
      {kCommandLineRgb, 32, "RGB(Y=3)", 62, 128},
      {kCommandLineHsv, 32, "HSV(Y=3)", 62, 128},
      {kCommandLineYCrCb, 32, "YCrCb(Y=3)", 70, 128},
      {kCommandLineCrCb, 32, "CrCb(Y=3)", 256, 256},
      {kCommandLineLumi, 8, "Luminance(Y=3)", 62, 128},
  };
  for (const Case& c : cases) {
    if (c.depth == 8) {
      ASSERT_EQ(GUV_CreateImage8(0, "inspected", 0, 0, 50, 6, 100), 0);
    } else {
      ASSERT_EQ(GUV_CreateImage(0, "inspected", 0, 0, 50, 6, 100), 0);
    }
    ASSERT_EQ(MakeLineGraph(c.command, 3), 1) << c.name;
    EXPECT_STREQ(ImageSlotTable[1].name, c.name);
    EXPECT_EQ(ImageSlotTable[1].width, c.width) << c.name;
    EXPECT_EQ(ImageSlotTable[1].height, c.height) << c.name;
    EXPECT_EQ(ImageSlotTable[1].depth, 32) << c.name;
    DestroyAllImages();
  }
}

TEST_F(Graphs, LineLumiPlotsTheIndices) {
  ASSERT_EQ(GUV_CreateImage8(0, "indexed", 0, 0, 4, 2, 100), 0);
  GUV_SetPixel(0, 1, 255);
  ASSERT_EQ(MakeLineGraph(kCommandLineLumi, 1), 1);
  EXPECT_EQ(GUV_GetPixel(12, 0), 0xFFFFFF);
  EXPECT_EQ(GUV_GetPixel(15, 127), 0xFFFFFF);
}

// The row's chroma path alternates white and magenta segment by segment: grey, red, blue, grey
// make a white dot at the crossing, a magenta segment to red, a white one to blue and a
// magenta one back.
TEST_F(Graphs, LineCrCbAlternatesWhiteAndMagenta) {
  ASSERT_EQ(GUV_CreateImage(0, "row", 0, 0, 4, 1, 100), 0);
  const int row[] = {0x808080, 0xFF0000, 0x0000FF, 0x808080};
  for (int x = 0; x < 4; ++x) GUV_SetPixel(x, 0, row[x]);
  ASSERT_EQ(MakeLineGraph(kCommandLineCrCb, 0), 1);
  // Red sits at (Cb + 128, 128 - Cr) = (86, 0), blue at (256, 148), just off the right edge;
  // below, the middle of each segment.
  EXPECT_EQ(GUV_GetPixel(107, 64), 0xFF00FF);
  EXPECT_EQ(GUV_GetPixel(171, 74), 0xFFFFFF);
  EXPECT_EQ(GUV_GetPixel(192, 138), 0xFF00FF);
  EXPECT_EQ(GUV_GetPixel(0, 128), 0x808080);
  EXPECT_EQ(GUV_GetPixel(128, 255), 0x808080);
}

TEST_F(Graphs, AreaOverGreyDrawsEveryPointAtTheCrossing) {
  ASSERT_EQ(GUV_CreateImage(0, "grey", 0, 0, 20, 20, 100), 0);
  const ScopedValue colour(DrawColor, 0x606060);
  GUV_FillBox(0, 0, 19, 19, 0x606060, 0x606060);
  ASSERT_EQ(MakeAreaGraph(2, 3, 9, 12), 1);
  EXPECT_STREQ(ImageSlotTable[1].name, "CrCb(2,3)-(9,12)");
  EXPECT_EQ(ImageSlotTable[1].width, 256);
  EXPECT_EQ(GUV_GetPixel(128, 128), 0xFFFFFF);
  for (int d : {1, 2, 40}) {
    EXPECT_EQ(GUV_GetPixel(128 + d, 128), 0x808080) << d;
    EXPECT_EQ(GUV_GetPixel(128, 128 + d), 0x808080) << d;
  }
}

TEST_F(Graphs, NoGraphWhenEverySlotIsInUse) {
  ASSERT_EQ(GUV_CreateImage(0, "inspected", 0, 0, 10, 10, 100), 0);
  // Slots marked in use without windows: creation refuses each with "already in use".
  std::vector<int> marked;
  for (int slot = 1; slot < kImageSlotCount; ++slot) {
    ImageSlotTable[slot].inUse = 1;
    marked.push_back(slot);
  }
  EXPECT_EQ(MakeLineGraph(kCommandLineRgb, 0), -1);
  EXPECT_EQ(MakeAreaGraph(0, 0, 3, 3), -1);
  EXPECT_EQ(CurrentImage, 0);
  for (int slot : marked) ImageSlotTable[slot].inUse = 0;
}

}  // namespace
