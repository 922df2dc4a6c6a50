// Whole-image operations on real images: inversion, mirrors, rotations, rescaling and the
// grey test pattern's colour table.
#include <gtest/gtest.h>

#include <vector>

#include "image_window_env.h"
#include "imagewindow/image_slots.h"
#include "imaging/image_operations.h"
#include "imaging/test_patterns.h"
#include "platform/gdi/gdi.h"

using namespace platform;

namespace {

using Operations = ImageWindows;

// Rows of the current image as values.
std::vector<std::vector<int>> Rows() {
  // Neither this function nor GUV_GetPixel takes a slot, so both read the current image. Width and
  // height come from the table at the time of the call, so a rotated or scaled image is read in
  // its new shape, as rows[y][x].
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  std::vector<std::vector<int>> rows(image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) rows[y].push_back(GUV_GetPixel(x, y));
  }
  return rows;
}

// A w x h image in slot 1 whose pixel (x, y) is 1 + x + 10 y (as colour or index).
void MakeNumbered(int w, int h, int depth) {
  // Slot 1 must be free, hence the GUV_DestroyImage(1) before a second call in the same test.
  // Creation makes the image current, which the GUV_SetPixel calls below rely on. Values are
  // distinct only up to 10 pixels wide, and at depth 8 they must stay within 255.
  const int created = depth == 8 ? GUV_CreateImage8FL(1, "n", 0, 0, w, h, 100)
                                 : GUV_CreateImageFL(1, "n", 0, 0, w, h, 100);
  ASSERT_EQ(created, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) GUV_SetPixel(x, y, 1 + x + 10 * y);
  }
}

using Grid = std::vector<std::vector<int>>;

TEST_F(Operations, RotationsOfTheDocumentedExample) {
  // Turning right moves pixel (x, y) of an image h high to (h - 1 - y, x), so 11 at (0, 1) goes to
  // (0, 0). Turning left moves it to (y, w - 1 - x), so 3 at (2, 0) goes there instead.
  for (int depth : {32, 8}) {
    MakeNumbered(3, 2, depth);  // a b c / d e f = 1 2 3 / 11 12 13
    RotateRight(1);
    EXPECT_EQ(Rows(), (Grid{{11, 1}, {12, 2}, {13, 3}})) << depth;
    GUV_DestroyImage(1);
    MakeNumbered(3, 2, depth);
    RotateLeft(1);
    EXPECT_EQ(Rows(), (Grid{{3, 13}, {2, 12}, {1, 11}})) << depth;
    GUV_DestroyImage(1);
  }
}

TEST_F(Operations, FourRightRotationsRestoreTheImage) {
  MakeNumbered(7, 4, 32);
  const Grid before = Rows();
  // The size alternates between 7 x 4 and 4 x 7, so unequal sides also show whether width and
  // height are swapped each time.
  for (int i = 0; i < 4; ++i) RotateRight(1);
  EXPECT_EQ(Rows(), before);
}

TEST_F(Operations, EightBitRotationUsesTheNewStrideAndKeepsColours) {
  MakeNumbered(5, 2, 8);
  // RGBQUAD is ordered blue, green, red, so the red value is 3. Index 200 lies above every pixel
  // value here (at most 15), so only the colour table can carry it through.
  RGBQUAD entry = {1, 2, 3, 0};
  SetDIBColorTable(ImageSlotHandleTable[1].memoryDC, 200, 1, &entry);
  RotateLeft(1);
  ASSERT_EQ(ImageSlotTable[1].width, 2);
  ASSERT_EQ(ImageSlotTable[1].height, 5);
  // Rows of 2 pixels lie 4 bytes apart in the pixel memory.
  const unsigned char* bytes = PixelPointerTable[1];
  // The top row becomes 5, 15 and the next 4, 14. Two padding bytes follow each pair, whereas the
  // old rows of 5 pixels took 8 bytes.
  EXPECT_EQ(bytes[0], 5);
  EXPECT_EQ(bytes[1], 15);
  EXPECT_EQ(bytes[4], 4);
  EXPECT_EQ(bytes[5], 14);
  RGBQUAD table[256];
  GetDIBColorTable(ImageSlotHandleTable[1].memoryDC, 0, 256, table);
  EXPECT_EQ(table[200].rgbRed, 3);
}

TEST_F(Operations, RotationOfAnImageThatIsNotCurrentDoesNothing) {
  MakeNumbered(3, 2, 32);
  // Creating slot 2 makes it current, so slot 1 is no longer the image RotateRight accepts. A turn
  // would have changed its width from 3 to 2.
  ASSERT_EQ(GUV_CreateImageFL(2, "other", 0, 0, 4, 4, 100), 0);
  RotateRight(1);
  EXPECT_EQ(ImageSlotTable[1].width, 3);
}

TEST_F(Operations, MirrorsAndTheirInverses) {
  MakeNumbered(4, 3, 32);
  const Grid before = Rows();
  FlipHorizontal(1);
  EXPECT_EQ(Rows()[1], (std::vector<int>{14, 13, 12, 11}));
  FlipHorizontal(1);
  EXPECT_EQ(Rows(), before);
  FlipVertical(1);
  EXPECT_EQ(Rows(), (Grid{before[2], before[1], before[0]}));
}

TEST_F(Operations, InvertBothDepths) {
  MakeNumbered(3, 2, 32);
  InvertImage(1);
  EXPECT_EQ(GUV_GetPixel(0, 0) & 0xFFFFFF, 0xFFFFFE);
  EXPECT_EQ(GUV_GetPixel(2, 1) & 0xFFFFFF, 0xFFFFFF ^ 13);
  GUV_DestroyImage(1);
  MakeNumbered(3, 2, 8);
  InvertImage(1);
  // At depth 8 the index itself is inverted, 255 minus the value: 1 becomes 254 and 13 becomes
  // 242.
  EXPECT_EQ(Rows(), (Grid{{254, 253, 252}, {244, 243, 242}}));
}

TEST_F(Operations, ScaleSizesRoundHalvesUp) {
  struct Case {
    int w, h, factor, newW, newH;
  };
  // The factor is in thousandths. 100 x 0.707 = 70.7 gives 71, 3 x 0.5 = 1.5 gives 2, and 6 x
  // 1.414 = 8.484 gives 8. A single pixel halved is 0.5 and rounds up to 1, so the image doesn't
  // shrink to nothing.
  const Case cases[] = {
      {100, 100, 707, 71, 71}, {3, 3, 500, 2, 2},          {1, 1, 500, 1, 1},
      {10, 6, 1414, 14, 8},    {200, 100, 2000, 400, 200},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(GUV_CreateImageFL(1, "s", 0, 0, c.w, c.h, 100), 0);
    ScaleImage(1, c.factor);
    EXPECT_EQ(ImageSlotTable[1].width, c.newW) << c.w << " by " << c.factor;
    EXPECT_EQ(ImageSlotTable[1].height, c.newH) << c.h << " by " << c.factor;
    GUV_DestroyImage(1);
  }
}

TEST_F(Operations, ScaleStretchesTheContent) {
  MakeNumbered(2, 2, 32);
  ScaleImage(1, 2000);
  // Doubling turns each pixel into a 2 x 2 block of the same value with no blending, which is why
  // halving afterwards restores the original exactly.
  EXPECT_EQ(Rows(), (Grid{{1, 1, 2, 2}, {1, 1, 2, 2}, {11, 11, 12, 12}, {11, 11, 12, 12}}));
  ScaleImage(1, 500);
  EXPECT_EQ(Rows(), (Grid{{1, 2}, {11, 12}}));
}

TEST_F(Operations, ScaleKeepsIndicesAndColoursOfEightBit) {
  MakeNumbered(2, 2, 8);
  RGBQUAD entry = {9, 8, 7, 0};
  SetDIBColorTable(ImageSlotHandleTable[1].memoryDC, 250, 1, &entry);
  ScaleImage(1, 2000);
  EXPECT_EQ(Rows(), (Grid{{1, 1, 2, 2}, {1, 1, 2, 2}, {11, 11, 12, 12}, {11, 11, 12, 12}}));
  RGBQUAD table[256];
  GetDIBColorTable(ImageSlotHandleTable[1].memoryDC, 0, 256, table);
  EXPECT_EQ(table[250].rgbRed, 7);
}

TEST_F(Operations, ScaleInHalftoneAverages) {
  ASSERT_EQ(GUV_CreateImageFL(1, "avg", 0, 0, 2, 2, 100), 0);
  GUV_SetPixel(0, 0, 0xFFFFFF);
  GUV_SetPixel(1, 1, 0xFFFFFF);
  // The mode has to be set before scaling. Two white and two black pixels average 2 x 255 / 4 =
  // 127.5, so the check allows 1 either side of 128.
  GUV_SetStretchMode(1, HALFTONE);
  ScaleImage(1, 500);
  ASSERT_EQ(ImageSlotTable[1].width, 1);
  const int grey = GUV_GetPixel(0, 0) & 0xFF;
  EXPECT_NEAR(grey, 128, 1);
}

TEST_F(Operations, GreyPatternSetsAGreyTableOnEightBit) {
  ASSERT_EQ(GUV_CreateImage8(1, "g", 0, 0, 100, 10, 100), 0);
  // The palette starts all red, so an equal red and blue in entry 77 can only come from the
  // pattern replacing the table.
  RGBQUAD red[256] = {};
  for (auto& e : red) e.rgbRed = 255;
  GUV_SetPalette(red, 256);
  TestPatternGrey();
  RGBQUAD table[256];
  GetDIBColorTable(ImageSlotHandleTable[1].memoryDC, 0, 256, table);
  EXPECT_EQ(table[77].rgbRed, 77);
  EXPECT_EQ(table[77].rgbBlue, 77);
  for (int y = 0; y < 5; ++y) EXPECT_EQ(GUV_GetPixel(0, y), 0);
  for (int y = 5; y < 10; ++y) EXPECT_EQ(GUV_GetPixel(0, y), 255);
}

TEST_F(Operations, ClippingMakesANamedImageInTheLowestFreeSlot) {
  MakeNumbered(40, 40, 32);
  // Both corners belong to the clip: 19 - 10 + 1 = 10 columns and 29 - 20 + 1 = 10 rows. The new
  // image becomes current, so the pixel reads below come from it.
  ClipRectangleToNewImage(1, 10, 20, 19, 29);
  ASSERT_EQ(CurrentImage, 0) << "slot 0 was free";
  const ImageSlot& clip = ImageSlotTable[0];
  const ImageSlotHandles& handles = ImageSlotHandleTable[0];
  EXPECT_STREQ(clip.name, "(10,20)-(19,29)");
  EXPECT_EQ(clip.width, 10);
  EXPECT_EQ(clip.height, 10);
  EXPECT_EQ(clip.depth, 32);
  RECT r;
  GetWindowRect(handles.window, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(GUV_GetPixel(0, 0), 1 + 10 + 200);
  EXPECT_EQ(GUV_GetPixel(9, 9), 1 + 19 + 290);
}

TEST_F(Operations, ClippingBeyondTheSourceAndInEightBits) {
  MakeNumbered(5, 4, 8);
  RGBQUAD table[256] = {};
  table[7].rgbRed = 200;
  // The palette goes to the current image, so this must run before slot 0 is created and becomes
  // current.
  GUV_SetPalette(table, 256);
  ASSERT_EQ(GUV_CreateImage(0, "busy", 0, 0, 5, 5, 100), 0);
  ClipRectangleToNewImage(1, 3, 2, 6, 3);
  ASSERT_EQ(CurrentImage, 2) << "slots 0 and 1 are in use";
  EXPECT_EQ(ImageSlotTable[2].depth, 8);
  RGBQUAD copied[256];
  GetDIBColorTable(ImageSlotHandleTable[2].memoryDC, 0, 256, copied);
  EXPECT_EQ(copied[7].rgbRed, 200);
  // The source is 5 x 4, so of columns 3 to 6 only 3 and 4 exist. Row 2 starts with 1 + 3 + 20 =
  // 24, and the two columns past the edge are filled with 0.
  EXPECT_EQ((Rows()), (Grid{{24, 25, 0, 0}, {34, 35, 0, 0}})) << "outside the source: 0";
}

TEST_F(Operations, CutClearsTheImage) {
  MakeNumbered(3, 2, 32);
  // Numbered pixels start at 1, so every 0 read afterwards is the work of the cut.
  CutImage(1);
  EXPECT_EQ((Rows()), (Grid{{0, 0, 0}, {0, 0, 0}}));
}

TEST_F(Operations, FreeSlotsAreLeftAlone) {
  // Slot -1 lies below the table and slot 5 is within it but free. Each operation must return
  // without acting on either.
  for (int slot : {-1, 5, 256}) {
    InvertImage(slot);
    FlipHorizontal(slot);
    FlipVertical(slot);
    RotateRight(slot);
    RotateLeft(slot);
    ScaleImage(slot, 500);
    CutImage(slot);
    ClipRectangleToNewImage(slot, 0, 0, 1, 1);
  }
  EXPECT_FALSE(ImageSlotTable[5].inUse);
}

}  // namespace
