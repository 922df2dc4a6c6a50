// Block transfers, raster operations, fills and contexts.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/system_colours.h"
#include "tests/platform/gdi/fixtures.h"

namespace gdi_test {
namespace {

TEST(BitBlt, CopiesTheFWithoutSwapsOrShifts) {
  Dib source(6, 5);
  DrawF(source);
  Dib target(6, 5, 32, false);  // bottom-up target: rows must still land the right way up
  ASSERT_TRUE(BitBlt(target.dc, 0, 0, 6, 5, source.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(RB(target), kF);
  EXPECT_EQ(target.At(0, 0), kRed);  // 0x00RRGGBB in memory: blue byte first
  // On a little-endian machine red, 0x00FF0000, is stored as 00 00 FF 00, so its full byte is the
  // third.
  EXPECT_EQ(target.Row(0)[2], 0xFF);
}

// x, y, cx and cy give the destination rectangle, sx and sy the source's corner; `expected` is the
// 4 x 3 target, one string for each row.
struct ClipCase {
  const char* name;
  int x, y, cx, cy, sx, sy;
  std::vector<std::string> expected;
};

class BitBltClip : public testing::TestWithParam<ClipCase> {};

TEST_P(BitBltClip, ClipsToBothBitmaps) {
  const ClipCase& c = GetParam();
  Dib source(6, 5);
  DrawF(source);
  Dib target(4, 3);
  // Cleared first, so that a "0" in the result marks a pixel the transfer left alone.
  target.Fill(0);
  // Clipping is no failure: the call succeeds and copies the pixels that exist on both sides. With
  // sx = -2, target columns 0 and 1 would come from source columns -2 and -1 and stay "0", while
  // columns 2 and 3 receive source columns 0 and 1, giving "00RR" in the top row.
  ASSERT_TRUE(BitBlt(target.dc, c.x, c.y, c.cx, c.cy, source.dc, c.sx, c.sy, SRCCOPY));
  EXPECT_EQ(RB(target), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BitBltClip,
    testing::Values(
        ClipCase{"inside", 1, 1, 2, 2, 0, 0, {"0000", "0RR0", "0RB0"}},
        ClipCase{"negative destination", -1, -1, 6, 5, 0, 0, {"BBBB", "RRBB", "BBBB"}},
        ClipCase{"source beyond its right", 0, 0, 4, 3, 4, 0, {"BB00", "BB00", "BB00"}},
        ClipCase{"source above its top", 0, 0, 4, 3, 0, -2, {"0000", "0000", "RRRR"}},
        ClipCase{"source left of its image", 0, 0, 4, 3, -2, 0, {"00RR", "00RB", "00RR"}},
        ClipCase{
            "source left of and above its image", 0, 0, 4, 3, -1, -1, {"0000", "0RRR", "0RBB"}},
        ClipCase{"destination past the end", 3, 2, 5, 5, 0, 0, {"0000", "0000", "000R"}}),
    CaseName());

TEST(BitBlt, ScrollsUpWithinOneBitmap) {
  Dib dib(6, 5);
  DrawF(dib);
  // Rows 1 to 4 move to rows 0 to 3. Nothing is written to row 4, so the last row appears twice.
  ASSERT_TRUE(BitBlt(dib.dc, 0, 0, 6, 4, dib.dc, 0, 1, SRCCOPY));
  EXPECT_EQ(RB(dib), (std::vector<std::string>{kF[1], kF[2], kF[3], kF[4], kF[4]}));
  DrawF(dib);
  // Source and target overlap the other way now, so copying from the top would read rows already
  // overwritten. Row 1 must become its own first pixel "R" followed by the old row 0's "RRRRB".
  ASSERT_TRUE(BitBlt(dib.dc, 1, 1, 5, 4, dib.dc, 0, 0, SRCCOPY));  // down and right
  EXPECT_EQ(RB(dib), (std::vector<std::string>{"RRRRBB", "RRRRRB", "RRBBBB", "RRRRBB", "RRBBBB"}));
}

// A plain bitmap (no section, nobody sees its memory) scrolled up over most of its rows, time
// after time and mixed with other calls, shows what a section treated the same way shows.
class PlainBitmapScroll : public testing::TestWithParam<int> {};

TEST_P(PlainBitmapScroll, ShowsWhatASectionShows) {
  constexpr int kW = 6, kH = 7;
  const int bits = GetParam();
  Dib reference(kW, kH, bits);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      // Each pixel gets a value of its own, so a misplaced row or column is noticed. At 8 bits, y
      // * 10 + x reaches 65 at most and stays distinct because x is below 10.
      if (bits == 32) reference.At(x, y) = static_cast<std::uint32_t>(y << 8 | x);
      if (bits == 8) reference.Index(x, y) = static_cast<BYTE>(y * 10 + x);
    }
  }
  HBITMAP plainBitmap = CreateCompatibleBitmap(reference.dc, kW, kH);
  HDC plain = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(plain, plainBitmap);
  ASSERT_TRUE(BitBlt(plain, 0, 0, kW, kH, reference.dc, 0, 0, SRCCOPY));
  // Makes the same call on both contexts, keeping section and plain bitmap in step.
  const auto both = [&](const auto& call) {
    call(reference.dc);
    call(plain);
  };
  // Shift and rows add up to the full 7 except in {1, 5}, which leaves two rows at the bottom
  // unmoved instead of one.
  const struct {
    int shift, rows;
  } scrolls[] = {{1, 6}, {2, 5}, {3, 4}, {2, 5}, {1, 5}, {3, 4}, {1, 6}};
  int step = 0;
  for (const auto& scroll : scrolls) {
    both([&](HDC dc) { BitBlt(dc, 0, 0, kW, scroll.rows, dc, 0, scroll.shift, SRCCOPY); });
    // Writes to the bottom row after each scroll, in a column that moves on with the step, so
    // drawing has to land correctly in a bitmap that has just been scrolled.
    both([&](HDC dc) { SetPixel(dc, step % kW, kH - 1, RGB(0, 0, 0)); });
    if (step == 3) {
      // Flips the picture upside down onto itself: the target starts at the last row and its
      // negative height runs upwards.
      both([&](HDC dc) { StretchBlt(dc, 0, kH - 1, kW, -kH, dc, 0, 0, kW, kH, SRCCOPY); });
    }
    // The plain bitmap's memory cannot be read directly, so it is copied into a section first.
    // That adds one more read from the scrolled bitmap at each step.
    Dib shown(kW, kH, bits);
    ASSERT_TRUE(BitBlt(shown.dc, 0, 0, kW, kH, plain, 0, 0, SRCCOPY));
    for (int y = 0; y < kH; ++y) {
      // Compares the pixel bytes alone, 24 for a 32-bit row and 6 for an 8-bit one, without the
      // padding that fills the latter to 8.
      ASSERT_EQ(
          std::memcmp(shown.Row(y), reference.Row(y), static_cast<std::size_t>(kW * bits / 8)), 0)
          << "row " << y << " after scroll " << step;
    }
    ++step;
  }
  // The bitmap is deselected first, since one still held by a context cannot be deleted.
  SelectObject(plain, previous);
  DeleteDC(plain);
  DeleteObject(plainBitmap);
}

INSTANTIATE_TEST_SUITE_P(Depths, PlainBitmapScroll, testing::Values(32, 8));

TEST(BitBlt, ExpandsIndicesThroughTheColourTable) {
  Dib source(3, 1, 8);
  // RGBQUAD lists blue, green, red, so {0x10, 0x20, 0x30} is the pixel 0x302010.
  const RGBQUAD table[3] = {{0x10, 0x20, 0x30, 0}, {0xFF, 0, 0, 0}, {0, 0, 0xFF, 0}};
  ASSERT_EQ(SetDIBColorTable(source.dc, 0, 3, table), 3u);
  source.Index(0, 0) = 2;
  source.Index(1, 0) = 0;
  source.Index(2, 0) = 1;
  Dib target(3, 1);
  ASSERT_TRUE(BitBlt(target.dc, 0, 0, 3, 1, source.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(target.At(0, 0), 0xFF0000u);
  EXPECT_EQ(target.At(1, 0), 0x302010u);
  EXPECT_EQ(target.At(2, 0), 0x0000FFu);
}

TEST(BitBlt, MatchesColoursToTheNearestEntry) {
  Dib target(4, 1, 8);  // grey ramp
  Dib source(4, 1);
  source.At(0, 0) = 0x808080;
  source.At(1, 0) = 0x7F8081;  // distance 2 from 0x80, 3 from 0x7F
  source.At(2, 0) = 0xFF0000;  // equally far from 0x55 .. ; squared distance least at 0x55
  source.At(3, 0) = 0x000000;
  ASSERT_TRUE(BitBlt(target.dc, 0, 0, 4, 1, source.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(target.Index(0, 0), 0x80);
  EXPECT_EQ(target.Index(1, 0), 0x80);
  // For pure red against grey g the squared distance is (255 - g)^2 + 2g^2, least at g = 85 = 0x55
  // with 43350; 84 and 86 both give 43353. A sum of plain differences, 255 + g, would pick black
  // instead.
  EXPECT_EQ(target.Index(2, 0), 0x55);
  EXPECT_EQ(target.Index(3, 0), 0);
}

TEST(BitBlt, CopiesIndicesBetweenEqualTables) {
  Dib source(2, 1, 8), target(2, 1, 8);
  RGBQUAD black[256] = {};  // every entry black: only an index copy keeps 7 and 9
  SetDIBColorTable(source.dc, 0, 256, black);
  SetDIBColorTable(target.dc, 0, 256, black);
  source.Index(0, 0) = 7;
  source.Index(1, 0) = 9;
  ASSERT_TRUE(BitBlt(target.dc, 0, 0, 2, 1, source.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(target.Index(0, 0), 7);
  EXPECT_EQ(target.Index(1, 0), 9);
}

struct RopCase {
  DWORD rop;
  std::uint32_t source, destination, expected;
};

class Rops : public testing::TestWithParam<RopCase> {};

TEST_P(Rops, CombineBitByBitKeepingTheTopByte) {
  const RopCase& c = GetParam();
  Dib source(1, 1), target(1, 1);
  source.At(0, 0) = c.source;
  // The 0x5A in the unused top byte has to survive each operation, even BLACKNESS and WHITENESS.
  target.At(0, 0) = 0x5A000000 | c.destination;
  ASSERT_TRUE(BitBlt(target.dc, 0, 0, 1, 1, source.dc, 0, 0, c.rop));
  EXPECT_EQ(target.At(0, 0), 0x5A000000 | c.expected);
}

// The first case byte by byte: 0x12 ^ 0x0F = 0x1D, 0x34 ^ 0x0F = 0x3B, 0x56 ^ 0x0F = 0x59.
// DSTINVERT, BLACKNESS and WHITENESS give results that do not depend on the source.
INSTANTIATE_TEST_SUITE_P(Cases, Rops,
                         testing::Values(RopCase{SRCINVERT, 0x0F0F0F, 0x123456, 0x1D3B59},
                                         RopCase{DSTINVERT, 0x0F0F0F, 0x123456, 0xEDCBA9},
                                         RopCase{BLACKNESS, 0x0F0F0F, 0x123456, 0x000000},
                                         RopCase{WHITENESS, 0x0F0F0F, 0x123456, 0xFFFFFF},
                                         RopCase{SRCAND, 0x0F0F0F, 0x123456, 0x020406},
                                         RopCase{NOTSRCCOPY, 0x0F0F0F, 0x123456, 0xF0F0F0}));

TEST(InvertRect, InvertsIndicesOfEightBitBitmaps) {
  Dib dib(3, 2, 8);
  dib.Index(0, 0) = 10;
  dib.Index(2, 1) = 200;
  const RECT all{0, 0, 3, 2};
  ASSERT_TRUE(InvertRect(dib.dc, &all));
  // The index itself is inverted, not the colour it stands for: 10 becomes 255 - 10 = 245, and a
  // pixel never set goes from 0 to 255.
  EXPECT_EQ(dib.Index(0, 0), 245);
  EXPECT_EQ(dib.Index(1, 0), 255);
  EXPECT_EQ(dib.Index(2, 1), 55);
  // The padding bytes of the rows stay untouched.
  EXPECT_EQ(dib.Row(0)[3], 0);
}

TEST(PatBlt, FillsWithTheSelectedBrushAndClips) {
  Dib dib(4, 3);
  dib.Fill(0);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HGDIOBJ old = SelectObject(dib.dc, brush);
  EXPECT_EQ(old, GetStockObject(WHITE_BRUSH));
  // The 5 x 5 area reaches beyond the 4 x 3 bitmap, so only columns 2 and 3 of rows 1 and 2 are
  // painted.
  ASSERT_TRUE(PatBlt(dib.dc, 2, 1, 5, 5, PATCOPY));
  EXPECT_EQ(dib.At(1, 1), 0u);
  EXPECT_EQ(dib.At(2, 1), 0x010203u);
  EXPECT_EQ(dib.At(3, 2), 0x010203u);
  // Selecting another brush hands back the solid one and frees it from the context, which lets
  // DeleteObject succeed below.
  EXPECT_EQ(SelectObject(dib.dc, GetStockObject(NULL_BRUSH)), brush);
  ASSERT_TRUE(PatBlt(dib.dc, 0, 0, 4, 3, PATCOPY));  // a hollow brush paints nothing
  EXPECT_EQ(dib.At(3, 2), 0x010203u);
  EXPECT_EQ(DeleteObject(brush), TRUE);
}

TEST(FillRect, TakesSystemColourIndicesAsBrushes) {
  Dib dib(2, 2);
  const RECT r{0, 0, 1, 2};
  // A system colour passes as a brush in the form index + 1, which keeps index 0 apart from a null
  // handle.
  ASSERT_TRUE(FillRect(dib.dc, &r, reinterpret_cast<HBRUSH>(std::intptr_t{15 + 1})));
  const COLORREF face = SystemColour(15);
  // COLORREF has red in its low byte and the bitmap has it in the third, so the channels are
  // reassembled: 212, 208, 200 becomes 0xD4D0C8.
  EXPECT_EQ(dib.At(0, 1), (GetRValue(face) << 16u) | (GetGValue(face) << 8u) | GetBValue(face));
  EXPECT_EQ(dib.At(1, 1), 0u);
  EXPECT_EQ(face, RGB(212, 208, 200));
}

TEST(FrameRect, DrawsOnlyTheBorder) {
  Dib dib(4, 4);
  const RECT r{0, 0, 4, 4};
  ASSERT_TRUE(FrameRect(dib.dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
  EXPECT_EQ(dib.Picture({{0xFFFFFF, '#'}, {0, '.'}}),
            (std::vector<std::string>{"####", "#..#", "#..#", "####"}));
}

TEST(LineTo, DrawsUpToButNotIncludingTheEnd) {
  Dib dib(5, 3);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  HGDIOBJ old = SelectObject(dib.dc, pen);
  MoveToEx(dib.dc, 0, 0, nullptr);
  // Steps through (0,0), (1,0) and (2,1); the end point (3,1) is left out.
  ASSERT_TRUE(LineTo(dib.dc, 3, 1));
  EXPECT_EQ(dib.Picture({{0xFFFFFF, '#'}, {0, '.'}}),
            (std::vector<std::string>{"##...", "..#..", "....."}));
  SelectObject(dib.dc, old);
  DeleteObject(pen);
}

TEST(LineTo, XorPenLinesUndoThemselves) {
  Dib dib(6, 5);
  DrawF(dib);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  HGDIOBJ old = SelectObject(dib.dc, pen);
  SetROP2(dib.dc, R2_XORPEN);
  for (int pass = 0; pass < 2; ++pass) {
    // LineTo moves the current position to its end, so each pass has to go back to the start.
    MoveToEx(dib.dc, 0, 4, nullptr);
    // The end lies one past the last column. As the end point is not drawn, that covers exactly
    // the six pixels of the row.
    LineTo(dib.dc, 6, 4);
    EXPECT_EQ(RB(dib)[4], pass == 0 ? "??????" : kF[4]);  // blue and red turned yellow and cyan
  }
  SelectObject(dib.dc, old);
  DeleteObject(pen);
}

TEST(Pixels, SetAndGetInColorRefOrder) {
  Dib dib(2, 2);
  EXPECT_EQ(SetPixel(dib.dc, 1, 0, RGB(10, 20, 30)), RGB(10, 20, 30));
  EXPECT_EQ(dib.At(1, 0), 0x0A141Eu);
  EXPECT_EQ(GetPixel(dib.dc, 1, 0), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(dib.dc, 2, 0), CLR_INVALID);
  Dib grey(1, 1, 8);
  // The return value is the colour really stored. In the grey table, 102 is nearest to (100, 102,
  // 104) with a squared distance of 8, against 11 for 101 and 103.
  EXPECT_EQ(SetPixel(grey.dc, 0, 0, RGB(100, 102, 104)), RGB(102, 102, 102));
  EXPECT_EQ(grey.Index(0, 0), 102);
}

TEST(Contexts, MemoryContextHoldsADefaultBitmapThatDrawsNothing) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ initial = GetCurrentObject(dc, OBJ_BITMAP);
  ASSERT_NE(initial, nullptr);
  BITMAP bm;
  ASSERT_EQ(GetObject(initial, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmHeight, 1);
  // Even (0,0), inside the 1 x 1 default bitmap, refuses the pixel: a real bitmap has to be
  // selected before drawing.
  EXPECT_EQ(SetPixel(dc, 0, 0, RGB(1, 1, 1)), CLR_INVALID);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
  HBITMAP eight = CreateCompatibleBitmap(dc, 2, 2);
  EXPECT_EQ(GetObject(eight, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmBitsPixel, 32);
  DeleteObject(eight);
  DeleteDC(dc);
}

TEST(Contexts, ABitmapIsSelectedIntoOneContextAtATime) {
  Dib dib(2, 2, 8);
  HDC other = CreateCompatibleDC(nullptr);
  // The fixture's own context already holds this bitmap. The second selection fails with null,
  // deletion is refused, and the first context goes on working as before.
  EXPECT_EQ(SelectObject(other, dib.bitmap), nullptr);
  EXPECT_EQ(DeleteObject(dib.bitmap), FALSE);
  EXPECT_EQ(GetDeviceCaps(dib.dc, BITSPIXEL), 8);
  // A compatible bitmap of an 8-bit context is 8-bit with the same colour table.
  HBITMAP twin = CreateCompatibleBitmap(dib.dc, 3, 3);
  HGDIOBJ old = SelectObject(other, twin);
  RGBQUAD entry;
  // Entry 200 of the grey ramp has green 200, which shows that the colour table was taken over
  // along with the depth.
  ASSERT_EQ(GetDIBColorTable(other, 200, 1, &entry), 1u);
  EXPECT_EQ(entry.rgbGreen, 200);
  SelectObject(other, old);
  DeleteObject(twin);
  DeleteDC(other);
}

TEST(Contexts, SaveAndRestoreKeepAttributes) {
  Dib dib(1, 1);
  SetTextColor(dib.dc, RGB(1, 2, 3));
  const int level = SaveDC(dib.dc);
  SetTextColor(dib.dc, RGB(9, 9, 9));
  // Also changed after SaveDC, so RestoreDC has to bring back the default mode as well as the text
  // colour.
  SetStretchBltMode(dib.dc, HALFTONE);
  EXPECT_TRUE(RestoreDC(dib.dc, level));
  EXPECT_EQ(GetTextColor(dib.dc), RGB(1, 2, 3));
  EXPECT_EQ(GetStretchBltMode(dib.dc), BLACKONWHITE);
  // Restoring used the saved level up, so the same number is no longer valid.
  EXPECT_FALSE(RestoreDC(dib.dc, level));
}

}  // namespace
}  // namespace gdi_test

namespace gdi_test {
namespace {

TEST(Limits, ExtremeCoordinatesNeitherOverflowNorDrawOutside) {
  Dib dib(4, 4);
  dib.Fill(0x010101);
  Dib other(4, 4);
  // Written as a difference because 2147483648 does not fit an int, so negating that literal would
  // give a wider type.
  constexpr int kMax = 2147483647, kMin = -2147483647 - 1;
  const RECT huge{kMin, kMin, kMax, kMax};
  EXPECT_TRUE(BitBlt(dib.dc, kMax, kMax, kMax, kMax, other.dc, kMin, kMin, SRCCOPY));
  // The target spans kMin up to kMin + kMax = -1, ending left of column 0.
  EXPECT_TRUE(BitBlt(dib.dc, kMin, 0, kMax, 1, other.dc, kMax, 0, SRCCOPY));
  // Negative sizes extend to the left and upwards: from kMax the area reaches back to kMax + kMin
  // = -1 and so covers the whole bitmap.
  EXPECT_TRUE(PatBlt(dib.dc, kMax, kMax, kMin, kMin, DSTINVERT));
  // kMin has no positive counterpart in an int, so this width cannot be mirrored and the call
  // reports failure.
  EXPECT_FALSE(StretchBlt(dib.dc, 0, 0, kMin, 4, other.dc, 0, 0, 4, 4, SRCCOPY));
  SetStretchBltMode(dib.dc, HALFTONE);
  EXPECT_TRUE(StretchBlt(dib.dc, kMin, kMax, 2, 2, other.dc, kMax, kMin, 3, 3, SRCCOPY));
  EXPECT_EQ(SetPixel(dib.dc, kMax, kMax, 0), CLR_INVALID);
  MoveToEx(dib.dc, kMin, kMin, nullptr);
  LineTo(dib.dc, kMin + 3, kMin);
  EXPECT_TRUE(TextOut(dib.dc, kMax, kMax, u"x", 1));
  // With no text and no opaque flag there is nothing to paint, however large the clipping
  // rectangle.
  EXPECT_TRUE(ExtTextOut(dib.dc, 0, 0, ETO_CLIPPED, &huge, nullptr, 0, nullptr));
  // Only the PatBlt above reached the bitmap (the whole of it): every pixel inverted once.
  EXPECT_EQ(dib.At(0, 0), 0xFEFEFEu);
  EXPECT_EQ(dib.At(3, 3), 0xFEFEFEu);
  // The rectangle is 4294967295 wide, more than an int holds, so it has to be clipped by its edges
  // rather than by a computed width.
  EXPECT_TRUE(FillRect(dib.dc, &huge, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
  EXPECT_EQ(dib.At(3, 3), 0u);
}

}  // namespace
}  // namespace gdi_test
