// The slot table: creation codes and windows, destroy, show, the selection stack, zoom,
// stretch mode, palette and re-creation at a new size.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "core/pumps.h"
#include "image_window_env.h"
#include "imagewindow/image_slots.h"
#include "platform/gdi/gdi.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"

using namespace platform;

namespace {

using Slots = ImageWindows;

// Frame and caption included, in screen coordinates: left and top compare directly with the
// position passed at creation, while GetClientRect measures only the image area.
RECT OuterRect(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return r;
}

// The codes checked here: 4 for a slot number outside 0 to 255, 3 for a depth of 16, 2 for a shape
// that gets no window, 1 for a slot already in use, 0 for success. After codes 3 and 2 the slot
// must still be free, which is why slot 3 can be used again further down.
TEST_F(Slots, CreationCodes) {
  EXPECT_EQ(GUV_CreateImage(-1, "a", 0, 0, 10, 10, 100), 4);
  EXPECT_EQ(GUV_CreateImage(256, "a", 0, 0, 10, 10, 100), 4);
  EXPECT_EQ(CreateImageSlot(3, "a", 0, 0, 10, 10, 100, 16, kLimitScreen), 3);
  EXPECT_FALSE(ImageSlotTable[3].inUse);
  EXPECT_EQ(GUV_CreateImage(3, "tall", 0, 0, 1, 2000, 100), 2);
  EXPECT_FALSE(ImageSlotTable[3].inUse);
  ASSERT_EQ(GUV_CreateImage(3, "first", 0, 0, 30, 20, 100), 0);
  GUV_SetPixel(1, 1, 0x123456);
  EXPECT_EQ(GUV_CreateImage8(3, "second", 0, 0, 5, 5, 100), 1);
  // The 30 pixel wide image was asked for at 100% but opens at 400%, which is 120 pixels. Other
  // tests here reach the same width: 10 pixels at 1200% and 400 pixels at 30%.
  EXPECT_EQ(WindowTitle(ImageSlotHandleTable[3].window), "first(400%)");
  EXPECT_EQ(ImageSlotTable[3].depth, 32);
  // GUV_GetPixel takes no slot and reads the current image, so this also relies on the refused
  // creation not having changed the selection.
  EXPECT_EQ(GUV_GetPixel(1, 1), 0x123456) << "the image in use is untouched";
}

TEST_F(Slots, NewImageHasItsWindowContextsAndBlackPixels) {
  ASSERT_EQ(GUV_CreateImage(5, "work", 40, 50, 800, 600, 50), 0);
  const ImageSlot& image = ImageSlotTable[5];
  const ImageSlotHandles& handles = ImageSlotHandleTable[5];
  EXPECT_EQ(image.inUse, 1);
  EXPECT_EQ(image.zoom, 50);
  // 50% of 800 x 600 gives 400 x 300. The client area must match it exactly, with the frame added
  // outside.
  EXPECT_EQ(image.displayWidth, 400);
  EXPECT_EQ(image.displayHeight, 300);
  EXPECT_EQ(image.limitMode, 1);
  EXPECT_STREQ(image.name, "work");
  EXPECT_EQ(WindowTitle(handles.window), "work(50%)");
  RECT client;
  GetClientRect(handles.window, &client);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 300);
  EXPECT_EQ(OuterRect(handles.window).left, 40);
  EXPECT_EQ(OuterRect(handles.window).top, 50);
  // The mask drops the low word, which holds class-specific style bits. What is left must match
  // exactly, so a minimize or maximize box would fail the check too.
  EXPECT_EQ(GetWindowLongPtr(handles.window, GWL_STYLE) & 0xFFFF0000,
            static_cast<std::intptr_t>(WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME));
  inspect::WindowInfo info;
  ASSERT_TRUE(inspect::Describe(handles.window, &info));
  EXPECT_TRUE(info.acceptsFiles);
  EXPECT_EQ(GetStretchBltMode(handles.windowDC), COLORONCOLOR);
  EXPECT_EQ(GetStretchBltMode(handles.memoryDC), COLORONCOLOR);
  EXPECT_NE(PixelPointerTable[5], nullptr);
  EXPECT_EQ(CurrentImage, 5);
  // Samples a grid of 17 rows by 20 columns instead of reading 480,000 pixels.
  for (int y = 0; y < 600; y += 37) {
    for (int x = 0; x < 800; x += 41) ASSERT_EQ(GUV_GetPixel(x, y), 0);
  }
}

TEST_F(Slots, SizesBelowOneBecomeOne) {
  // The FL form stores limitMode 0 where GUV_CreateImage stores 1, and a 1 x 1 image stays at 100%
  // instead of being enlarged to a minimum window width.
  ASSERT_EQ(GUV_CreateImageFL(0, "dot", 0, 0, 0, -5, 100), 0);
  EXPECT_EQ(ImageSlotTable[0].width, 1);
  EXPECT_EQ(ImageSlotTable[0].height, 1);
  EXPECT_EQ(ImageSlotTable[0].limitMode, 0);
  EXPECT_EQ(ImageSlotTable[0].zoom, 100);
}

TEST_F(Slots, EightBitImageHasAGreyRampAndItsOwnTitle) {
  ASSERT_EQ(GUV_CreateImage8(9, "grey", 0, 0, 300, 200, 100), 0);
  EXPECT_EQ(WindowTitle(ImageSlotHandleTable[9].window), "grey(100%)[8bit]");
  RGBQUAD table[256];
  ASSERT_EQ(GetDIBColorTable(ImageSlotHandleTable[9].memoryDC, 0, 256, table), 256u);
  // Entry i is the grey (i, i, i), so a pixel value in a new 8-bit image is also its brightness.
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(table[i].rgbRed, i);
    ASSERT_EQ(table[i].rgbGreen, i);
    ASSERT_EQ(table[i].rgbBlue, i);
  }
}

TEST_F(Slots, DestroyFreesTheSlotButKeepsTheCurrentImage) {
  ASSERT_EQ(GUV_CreateImage(2, "gone", 0, 0, 64, 64, 100), 0);
  const HWND window = ImageSlotHandleTable[2].window;
  EXPECT_EQ(GUV_DestroyImage(2), 0);
  EXPECT_FALSE(IsWindow(window));
  // Destroying twice is harmless and gives code 1, the same as for a slot number out of range.
  EXPECT_EQ(GUV_DestroyImage(2), 1);
  EXPECT_EQ(GUV_DestroyImage(300), 1);
  // Destroying does not fall back to another image: CurrentImage goes on naming the free slot, so
  // drawing calls have to cope with a slot that has no pixels.
  EXPECT_EQ(CurrentImage, 2);
  // The pixel memory is released: everything on the current image now does nothing.
  GUV_SetPixel(3, 3, 0xFFFFFF);
  EXPECT_EQ(GUV_GetPixel(3, 3), 0);
  EXPECT_EQ(GUV_ShowImage(2), 1);
  EXPECT_EQ(GUV_SelectImage(2), 1);
  // Looking up the old handle must not find the slot it used to belong to.
  EXPECT_EQ(FindImageByWindow(window), -1);
}

// A failed creation stores the size before it fails; the current image may be that slot, and
// its old pixel memory is gone.
TEST_F(Slots, FailedCreationOnTheCurrentSlotLeavesNothingToDrawOn) {
  ASSERT_EQ(GUV_CreateImage(3, "old", 0, 0, 64, 64, 100), 0);
  GUV_DestroyImage(3);
  ASSERT_EQ(GUV_CreateImage(3, "tall", 0, 0, 1, 2000, 100), 2);
  ASSERT_EQ(CurrentImage, 3);
  GUV_SetPixel(0, 5, 0xFFFFFF);
  // The slot's stored size is now 1 x 2000, so this box and the pixel at (0, 5) lie inside it. A
  // bounds check alone would let them through; the missing pixel memory has to stop them.
  GUV_FillBox(0, 0, 0, 1999, 1, 1);
  EXPECT_EQ(GUV_GetPixel(0, 5), 0);
}

TEST_F(Slots, ShowCopiesOrStretchesOntoTheWindow) {
  ASSERT_EQ(GUV_CreateImage(1, "plain", 0, 0, 200, 100, 100), 0);
  GUV_SetPixel(3, 2, 0xFF8000);
  ASSERT_EQ(GUV_ShowImage(1), 0);
  EXPECT_EQ(ClientPixel(ImageSlotHandleTable[1].window, 3, 2), 0xFF8000u);
  EXPECT_EQ(ClientPixel(ImageSlotHandleTable[1].window, 4, 2), 0u);

  ASSERT_EQ(GUV_CreateImage(4, "zoomed", 0, 0, 100, 50, 200), 0);
  GUV_SetPixel(3, 2, 0x00FF00);
  ASSERT_EQ(GUV_ShowImage(4), 0);
  // At 200% the source pixel (3, 2) covers client columns 6 and 7 and rows 4 and 5. Column 8,
  // checked below, is the first one of source pixel 4 and stays black.
  for (auto [x, y] : {std::pair{6, 4}, {7, 4}, {6, 5}, {7, 5}}) {
    EXPECT_EQ(ClientPixel(ImageSlotHandleTable[4].window, x, y), 0x00FF00u) << x << "," << y;
  }
  EXPECT_EQ(ClientPixel(ImageSlotHandleTable[4].window, 8, 4), 0u);
}

TEST_F(Slots, PaintShowsTheImage) {
  ASSERT_EQ(GUV_CreateImage(6, "paint", 0, 0, 150, 80, 100), 0);
  GUV_FillBox(0, 0, 149, 79, 0x3366CC, 0x3366CC);
  // No GUV_ShowImage here: the pixels have to reach the window through the paint message that
  // PumpMessages delivers.
  InvalidateRect(ImageSlotHandleTable[6].window, nullptr, FALSE);
  PumpMessages();
  EXPECT_EQ(ClientPixel(ImageSlotHandleTable[6].window, 75, 40), 0x3366CCu);
}

class SelectionStackTest : public ImageWindows {
 protected:
  // Creating an image also selects it and pushes the previous one, so the tests start with slot 9
  // current and a stack that is already filled.
  void SetUp() override {
    ImageWindows::SetUp();
    for (int slot = 0; slot <= 9; ++slot) {
      ASSERT_EQ(GUV_CreateImageFL(slot, "s", 0, 0, 4, 4, 100), 0);
    }
  }
};

// Entry 0 (the most recent) first.
std::vector<int> StackEntries() {
  std::vector<int> entries;
  // Reading through At gives the entries by age, wherever the ring's top index stands, so two
  // snapshots compare equal when their logical contents do.
  for (int depth = 0; depth < kSelectionDepth; ++depth) entries.push_back(SelectionStack.At(depth));
  return entries;
}

// Image c is slot 0, a1..a9 are slots 1..9.
TEST_F(SelectionStackTest, NineSelectionsLoseTheOldest) {
  ASSERT_EQ(GUV_SelectImage(0), 0);
  // These nine selections push 0, 1, up to 8 onto a stack of eight entries, so 0 drops out. The
  // restores then give 8 down to 1, and 1 repeats because a pop keeps the last entry.
  for (int a = 1; a <= 9; ++a) ASSERT_EQ(GUV_SelectImage(a), 0);
  for (int expected : {8, 7, 6, 5, 4, 3, 2, 1, 1, 1}) {
    ASSERT_EQ(GUV_RestoreImage(), 0);
    EXPECT_EQ(CurrentImage, expected);
  }
}

TEST_F(SelectionStackTest, SelectingAFreeSlotChangesNothing) {
  GUV_SelectImage(3);
  const std::vector<int> before = StackEntries();
  // 42 is a valid number whose slot is free; -1 and 256 lie just outside the range, and the two
  // int limits would expose arithmetic done before the range check.
  for (int slot : {42, -1, 256, INT_MIN, INT_MAX}) {
    EXPECT_EQ(GUV_SelectImage(slot), 1) << slot;
    EXPECT_EQ(CurrentImage, 3);
    EXPECT_EQ(StackEntries(), before);
  }
}

TEST_F(SelectionStackTest, RestoreOntoADestroyedSlotKeepsFailing) {
  GUV_SelectImage(4);
  GUV_SelectImage(5);  // stack top: 4
  GUV_DestroyImage(4);
  const std::vector<int> before = StackEntries();
  EXPECT_EQ(GUV_RestoreImage(), 1);
  // The first failure must not pop the entry; otherwise this second call would get past slot 4 and
  // succeed with the entry below it, slot 9.
  EXPECT_EQ(GUV_RestoreImage(), 1);
  EXPECT_EQ(CurrentImage, 5);
  EXPECT_EQ(StackEntries(), before);
  GUV_CreateImageFL(4, "back", 0, 0, 4, 4, 100);  // pushes 5, current 4
  GUV_SelectImage(5);                             // pushes 4
  EXPECT_EQ(GUV_RestoreImage(), 0);
  EXPECT_EQ(CurrentImage, 4);
}

// The stack as its definition reads: a push shifts every entry down and loses the last, a pop
// shifts them up and keeps the last.
struct ShiftingStack {
  // Begins with zeros and current 0, the state the ring must have after ResetImageSelection.
  std::vector<int> entries = std::vector<int>(kSelectionDepth, 0);
  int current = 0;

  int Select(int slot) {
    // Reads the real slot table, so the model needs no record of its own of which images exist.
    // The test comes first because a refused selection leaves both the stack and the current slot
    // alone.
    if (!ImageSlotTable[slot].inUse) return 1;
    entries.insert(entries.begin(), current);
    entries.pop_back();
    current = slot;
    return 0;
  }
  int Restore() {
    if (!ImageSlotTable[entries[0]].inUse) return 1;
    current = entries[0];
    entries.erase(entries.begin());
    // Repeats the last entry to bring the length back to kSelectionDepth. With three entries, 3 2
    // 1 would become 2 1 1.
    entries.push_back(entries.back());
    return 0;
  }
};

// Runs of selections (a digit: that slot), restores ('r') and destructions ('x': slot 9) that
// carry the ring's top index round past both ends several times, each step compared with the
// shifting stack.
TEST_F(SelectionStackTest, RingMatchesTheShiftingStackAcrossWrapArounds) {
  const char* const runs[] = {
      "123456789123456789rrrrrrrrrrrr",    // twice round, then more restores than entries
      "12345678rrrrrrrr12345678rrrrrrrr",  // exactly the depth, down and up twice
      "rrrrrrrrr1r2r3r4r5r6r7r8r9r",       // restores on the initial stack, then in step
      "1r1r2r2r3r12r34r56r78r91rrr",       // the top index moving back and forth over one place
      "9999999912r9x1r2rrrrrrrr",          // restores that stop at a destroyed slot
      "12x3456789rrrrrrrrrr",              // a destroyed image kept deep in the stack
  };
  for (const char* run : runs) {
    SCOPED_TRACE(run);
    DestroyAllImages();
    ResetImageSelection();
    for (int slot = 0; slot <= 9; ++slot) GUV_CreateImageFL(slot, "s", 0, 0, 4, 4, 100);
    // The ten creations have pushed entries and left slot 9 current. This second reset clears
    // that, so the ring starts level with the new model.
    ResetImageSelection();
    ShiftingStack model;
    for (const char* step = run; *step != 0; ++step) {
      SCOPED_TRACE(step - run);
      if (*step == 'r') {
        EXPECT_EQ(GUV_RestoreImage(), model.Restore());
      } else if (*step == 'x') {
        // Nothing to tell the model: it sees the freed slot through inUse, and neither side drops
        // entries that name slot 9.
        GUV_DestroyImage(9);
      } else {
        EXPECT_EQ(GUV_SelectImage(*step - '0'), model.Select(*step - '0'));
      }
      // These stop at the first step that differs, since every later step would start from a
      // different state. The traces name the run and the position in it.
      ASSERT_EQ(CurrentImage, model.current);
      ASSERT_EQ(StackEntries(), model.entries);
    }
  }
}

// The pixel calls read the current image's depth, width and pointer afresh after every
// selection: interleaved writes into an 8-bit image three pixels wide (rows padded to four
// bytes) and a 32-bit one land in each one's own layout.
TEST_F(SelectionStackTest, PixelCallsFollowTheSelectedImagesDepth) {
  ASSERT_EQ(GUV_CreateImage8FL(20, "eight", 0, 0, 3, 2, 100), 0);
  ASSERT_EQ(GUV_CreateImageFL(21, "full", 0, 0, 3, 2, 100), 0);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      // The low byte counts the pixels from 1 to 6, for example 0x123406 at (2, 1). The 8-bit
      // image keeps just that byte, the 32-bit one the whole value.
      const int colour = 0x123400 | (y * 3 + x + 1);
      GUV_SelectImage(20);
      GUV_SetPixel(x, y, colour);
      GUV_SelectImage(21);
      GUV_SetPixel(x, y, colour);
    }
  }
  const unsigned char* eight = PixelPointerTable[20];
  // Eight bytes are two rows of three pixels and one padding byte. Writing with the other image's
  // width or depth would put values in the wrong places or into the padding.
  EXPECT_EQ(std::vector<int>(eight, eight + 8), (std::vector<int>{1, 2, 3, 0, 4, 5, 6, 0}));
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      GUV_SelectImage(20);
      const int index = GUV_GetPixel(x, y);
      GUV_SelectImage(21);
      EXPECT_EQ(index, y * 3 + x + 1);
      EXPECT_EQ(GUV_GetPixel(x, y), 0x123400 | index);
    }
  }
  GUV_SelectImage(20);
  EXPECT_EQ(GUV_GetPixel(3, 0), 0) << "the padding byte is outside";
}

TEST_F(Slots, RestoreAtStartUpGivesSlotZeroOnlyWhenInUse) {
  // The initial entries are 0, but slot 0 is still free, so the restore fails. Once it exists,
  // creating slot 1 pushes 0 and the restore succeeds.
  EXPECT_EQ(GUV_RestoreImage(), 1);
  ASSERT_EQ(GUV_CreateImage(0, "zero", 0, 0, 8, 8, 100), 0);
  ASSERT_EQ(GUV_CreateImage(1, "one", 0, 0, 8, 8, 100), 0);
  ASSERT_EQ(GUV_RestoreImage(), 0);
  EXPECT_EQ(CurrentImage, 0);
}

TEST_F(Slots, ZoomResizesTheWindowInPlace) {
  ASSERT_EQ(GUV_CreateImage(7, "work", 30, 40, 400, 300, 100), 0);
  const HWND window = ImageSlotHandleTable[7].window;
  const RECT before = OuterRect(window);
  ASSERT_EQ(GUV_SetZoom(7, 50), 0);
  const RECT after = OuterRect(window);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  // The frame keeps its thickness, so the outer size shrinks by just what the image loses: 400 to
  // 200 across and 300 to 150 down.
  EXPECT_EQ(after.right - after.left, before.right - before.left - 200);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top - 150);
  EXPECT_EQ(ImageSlotTable[7].displayWidth, 200);
  EXPECT_EQ(WindowTitle(window), "work(50%)");
  // 5% would leave the 400 pixel wide image only 20 pixels across. The call still returns 0, with
  // the zoom raised to 30%, which is 120 pixels.
  ASSERT_EQ(GUV_SetZoom(7, 5), 0);
  EXPECT_EQ(ImageSlotTable[7].zoom, 30) << "raised to the minimum window width";
  EXPECT_EQ(GUV_SetZoom(8, 100), 1);
}

TEST_F(Slots, StretchModeAndTitleMarker) {
  ASSERT_EQ(GUV_CreateImage(7, "work", 0, 0, 400, 300, 100), 0);
  const HWND window = ImageSlotHandleTable[7].window;
  ASSERT_EQ(GUV_SetStretchMode(7, HALFTONE), 0);
  EXPECT_EQ(GUV_GetStretchMode(7), HALFTONE);
  EXPECT_EQ(GetStretchBltMode(ImageSlotHandleTable[7].memoryDC), HALFTONE);
  EXPECT_EQ(WindowTitle(window), "work(100%)*");
  // An unknown mode is ignored but still returns 0, so callers can't detect it from the code. Only
  // a free slot gives 1.
  ASSERT_EQ(GUV_SetStretchMode(7, 9), 0);
  EXPECT_EQ(GUV_GetStretchMode(7), HALFTONE) << "other values change no mode";
  ASSERT_EQ(GUV_SetStretchMode(7, COLORONCOLOR), 0);
  EXPECT_EQ(WindowTitle(window), "work(100%)");
  EXPECT_EQ(GUV_GetStretchMode(8), 0);
  EXPECT_EQ(GUV_SetStretchMode(8, HALFTONE), 1);
}

TEST_F(Slots, LongNamesKeepTheZoomInTheTitle) {
  const std::string name(300, 'n');
  ASSERT_EQ(GUV_CreateImage(7, name.c_str(), 0, 0, 400, 300, 100), 0);
  GUV_SetStretchMode(7, HALFTONE);
  const std::string title = WindowTitle(ImageSlotHandleTable[7].window);
  // The title is held to 255 characters by cutting the name, not the end: 248 of the name remain
  // in front of the 7 of "(100%)*".
  EXPECT_EQ(title.size(), 255u);
  EXPECT_EQ(title.substr(title.size() - 7), "(100%)*");
}

TEST_F(Slots, PaletteCodesAndEntries) {
  // RGBQUAD is ordered blue, green, red, reserved, so these two entries are red and green.
  RGBQUAD red[2] = {{0, 0, 255, 0}, {0, 255, 0, 0}};
  ASSERT_EQ(GUV_CreateImage(1, "rgb", 0, 0, 8, 8, 100), 0);
  // The palette call works on the current image: 2 means it is not 8-bit, and 1, further down,
  // that its slot has been freed.
  EXPECT_EQ(GUV_SetPalette(red, 2), 2);
  ASSERT_EQ(GUV_CreateImage8(2, "indexed", 0, 0, 8, 8, 100), 0);
  EXPECT_EQ(GUV_SetPalette(red, 2), 0);
  RGBQUAD table[3];
  GetDIBColorTable(ImageSlotHandleTable[2].memoryDC, 0, 3, table);
  EXPECT_EQ(table[0].rgbRed, 255);
  EXPECT_EQ(table[1].rgbGreen, 255);
  EXPECT_EQ(table[2].rgbRed, 2) << "entries past count keep the ramp";
  GUV_DestroyImage(2);
  EXPECT_EQ(GUV_SetPalette(red, 2), 1);
}

TEST_F(Slots, ResizeKeepsNamePositionModeAndColours) {
  ASSERT_EQ(GUV_CreateImage8(3, "work", 60, 70, 400, 300, 50), 0);
  RGBQUAD entry = {10, 20, 30, 0};
  // Changes one entry behind the slot code's back. Finding it after the resize shows that the
  // colours are read from the old bitmap and not rebuilt as a ramp.
  SetDIBColorTable(ImageSlotHandleTable[3].memoryDC, 77, 1, &entry);
  GUV_SetStretchMode(3, HALFTONE);
  GUV_FillBox(0, 0, 399, 299, 5, 5);
  GUV_SelectImage(3);
  ASSERT_EQ(GUV_ResizeImage(3, 1000, 500), 0);
  const ImageSlot& image = ImageSlotTable[3];
  const ImageSlotHandles& handles = ImageSlotHandleTable[3];
  EXPECT_EQ(image.width, 1000);
  EXPECT_EQ(image.depth, 8);
  EXPECT_EQ(image.zoom, 50);
  EXPECT_EQ(WindowTitle(handles.window), "work(50%)[8bit]*");
  EXPECT_EQ(OuterRect(handles.window).left, 60);
  EXPECT_EQ(OuterRect(handles.window).top, 70);
  EXPECT_EQ(GUV_GetStretchMode(3), HALFTONE);
  RGBQUAD table[256];
  GetDIBColorTable(handles.memoryDC, 0, 256, table);
  EXPECT_EQ(table[77].rgbRed, 30);
  EXPECT_EQ(table[78].rgbRed, 78);
  EXPECT_EQ(CurrentImage, 3);
  // The box filled with 5 before the resize is gone: the colours carry over, the pixels do not.
  EXPECT_EQ(GUV_GetPixel(10, 10), 0);
  EXPECT_EQ(GUV_ResizeImage(4, 10, 10), 1);
}

TEST_F(Slots, FailedResizeLeavesTheSlotFree) {
  ASSERT_EQ(GUV_CreateImage(3, "work", 0, 0, 400, 300, 100), 0);
  // The old image is already gone when the new size is refused with code 2, so a failed resize
  // loses the image and callers must not go on using the slot.
  EXPECT_EQ(GUV_ResizeImage(3, 1, 2000), 2);
  EXPECT_FALSE(ImageSlotTable[3].inUse);
}

TEST_F(Slots, FindAndSelectByWindow) {
  ASSERT_EQ(GUV_CreateImage(11, "a", 0, 0, 8, 8, 100), 0);
  ASSERT_EQ(GUV_CreateImage(12, "b", 0, 0, 8, 8, 100), 0);
  EXPECT_EQ(FindImageByWindow(ImageSlotHandleTable[11].window), 11);
  // A null window gives -1 and must not match a free slot.
  EXPECT_EQ(FindImageByWindow(nullptr), -1);
  EXPECT_EQ(SelectImageByWindow(ImageSlotHandleTable[11].window), 11);
  EXPECT_EQ(CurrentImage, 11);
  // Creating slot 12 last made it current, so selecting by window pushes it just as
  // GUV_SelectImage would.
  EXPECT_EQ(SelectionStack.At(0), 12);
}

// Arguments a careless or hostile program passes: each makes a sane window or fails cleanly.
TEST_F(Slots, HostileArguments) {
  ASSERT_EQ(GUV_CreateImage(6, nullptr, INT_MAX, INT_MAX, 10, 10, 100), 0);
  EXPECT_STREQ(ImageSlotTable[6].name, "");
  EXPECT_EQ(WindowTitle(ImageSlotHandleTable[6].window), "(1200%)")
      << "a 10 x 10 image enlarged to the smallest window";
  EXPECT_EQ(OuterRect(ImageSlotHandleTable[6].window).left, kMaxWindowCoordinate);

  // INT_MIN itself is the value of CW_USEDEFAULT, which asks the system to choose a position; one
  // above it is an ordinary coordinate that has to be clamped.
  ASSERT_EQ(GUV_CreateImage8FL(7, "grey", INT_MIN + 1, 0, 5000, 4, 100), 0);
  const ImageSlot& image = ImageSlotTable[7];
  const ImageSlotHandles& handles = ImageSlotHandleTable[7];
  EXPECT_EQ(OuterRect(handles.window).left, kMinWindowCoordinate);
  // Even with limitMode 0 the window has a bound: the 5000 pixel wide image may show at most two
  // screen widths.
  EXPECT_LE(image.displayWidth, 2 * GetSystemMetrics(SM_CXSCREEN));

  RGBQUAD red[2] = {{0, 0, 255, 0}, {0, 0, 255, 0}};
  ASSERT_EQ(GUV_SetPalette(red, 2), 0);
  // A null pointer is refused with 3 only when there are entries to read; with a count of 0 it
  // succeeds.
  EXPECT_EQ(GUV_SetPalette(nullptr, 2), 3);
  EXPECT_EQ(GUV_SetPalette(nullptr, 0), 0) << "nothing to read";
  RGBQUAD table[2];
  GetDIBColorTable(handles.memoryDC, 0, 2, table);
  EXPECT_EQ(table[1].rgbRed, 255) << "a refused palette changes nothing";
}

}  // namespace
