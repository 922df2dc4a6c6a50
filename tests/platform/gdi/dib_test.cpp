// DIB sections and DIB rows: memory layout, padding, row order, conversions in and out.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/platform/gdi/fixtures.h"

namespace gdi_test {
namespace {

TEST(DibSection, BottomUpEightBitRowsArePaddedAndStartAtTheBottom) {
  // Five one-byte pixels are padded to a row of 8 bytes, and row y starts at (2 - y) * 8 in this
  // bottom-up section.
  Dib dib(5, 3, 8, false);
  SetPixel(dib.dc, 0, 0, RGB(7, 7, 7));  // top-left
  SetPixel(dib.dc, 4, 2, RGB(9, 9, 9));  // bottom-right
  EXPECT_EQ(dib.bits[2 * 8 + 0], 7);     // the top row is the last in memory
  EXPECT_EQ(dib.bits[0 * 8 + 4], 9);
  for (int pad = 5; pad < 8; ++pad) EXPECT_EQ(dib.bits[2 * 8 + pad], 0);
  DIBSECTION ds;
  ASSERT_EQ(GetObject(dib.bitmap, sizeof ds, &ds), static_cast<int>(sizeof ds));
  EXPECT_EQ(ds.dsBm.bmBits, dib.bits);
  EXPECT_EQ(ds.dsBm.bmWidthBytes, 8);
  EXPECT_EQ(ds.dsBm.bmBitsPixel, 8);
  EXPECT_EQ(ds.dsBmih.biHeight, 3);  // positive: bottom-up
}

TEST(DibSection, RefusesWhatItCannotHold) {
  BITMAPINFO256 info;
  info.bmiHeader.biWidth = 4;
  info.bmiHeader.biHeight = 4;
  // A non-null start value shows that each refusal also clears the caller's pointer.
  void* bits = reinterpret_cast<void*>(1);
  // Each entry breaks one rule: a depth of 24 bits, a width of zero, a height of zero, and a size
  // of 2^20 * 2^12 * 4 = 2^34 bytes, which is too large.
  for (const auto& [width, height, count] : std::vector<std::tuple<int, int, int>>{
           {4, 4, 24}, {0, 4, 32}, {4, 0, 8}, {1 << 20, 1 << 12, 32}}) {
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biBitCount = static_cast<WORD>(count);
    EXPECT_EQ(CreateDIBSection(nullptr, info.info(), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
  }
}

TEST(GetDIBits, WritesBottomUpTwentyFourBitRowsWithPadding) {
  Dib image(5, 2);
  image.At(0, 0) = 0x112233;  // top-left
  image.At(4, 1) = 0x445566;  // bottom-right
  BITMAPINFO info{};
  info.bmiHeader.biWidth = 5;
  info.bmiHeader.biHeight = 2;
  info.bmiHeader.biBitCount = 24;
  // Five pixels take 15 bytes, padded to 16. The filler value tells a padding byte that was
  // written as zero from one that was never written.
  std::vector<BYTE> rows(2 * 16, 0xEE);
  ASSERT_EQ(GetDIBits(image.dc, image.bitmap, 0, 2, rows.data(), &info, DIB_RGB_COLORS), 2);
  // The call fills in the image size itself: two rows of 16 bytes.
  EXPECT_EQ(info.bmiHeader.biSizeImage, 32u);
  // Row 0 of the output is the bottom row: its last pixel is 0x445566, blue first.
  EXPECT_EQ(rows[12], 0x66);
  EXPECT_EQ(rows[13], 0x55);
  EXPECT_EQ(rows[14], 0x44);
  EXPECT_EQ(rows[16 + 0], 0x33);
  EXPECT_EQ(rows[16 + 2], 0x11);
  // The padding byte of each row is written as zero.
  EXPECT_EQ(rows[15], 0x00);
  EXPECT_EQ(rows[31], 0x00);
}

// One request for the same small image: the sign of the height sets the row order, the bit count
// the layout of each pixel.
struct RowsOutCase {
  int height;  // of the request: negative for top-down rows
  int bitCount;
  std::vector<BYTE> expected;  // both rows of a 2 x 2 image
};

class GetDIBitsRows : public testing::TestWithParam<RowsOutCase> {};

TEST_P(GetDIBitsRows, FollowTheRequestedOrderAndDepth) {
  const RowsOutCase& c = GetParam();
  Dib image(2, 2);
  image.At(0, 0) = 0x010203;
  image.At(1, 0) = 0x040506;
  image.At(0, 1) = 0x0A0B0C;
  image.At(1, 1) = 0x0D0E0F;
  BITMAPINFO info{};
  info.bmiHeader.biWidth = 2;
  info.bmiHeader.biHeight = c.height;
  info.bmiHeader.biBitCount = static_cast<WORD>(c.bitCount);
  // The expected bytes also give the buffer its size, and the filler exposes any byte the call
  // leaves out.
  std::vector<BYTE> rows(c.expected.size(), 0xEE);
  ASSERT_EQ(GetDIBits(image.dc, image.bitmap, 0, 2, rows.data(), &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(rows, c.expected);
}

// At 32 bits a pixel takes four bytes, the last of them zero, and rows need no padding. At 24 bits
// two pixels take 6 bytes, so two zero bytes bring the row to 8. With height 2 the output begins
// with the bottom row's 0x0A0B0C, stored as 0C 0B 0A; with -2 it begins with 0x010203.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetDIBitsRows,
    testing::Values(
        RowsOutCase{2, 32, {0x0C, 0x0B, 0x0A, 0, 0x0F, 0x0E, 0x0D, 0, 3, 2, 1, 0, 6, 5, 4, 0}},
        RowsOutCase{-2, 32, {3, 2, 1, 0, 6, 5, 4, 0, 0x0C, 0x0B, 0x0A, 0, 0x0F, 0x0E, 0x0D, 0}},
        RowsOutCase{2, 24, {0x0C, 0x0B, 0x0A, 0x0F, 0x0E, 0x0D, 0, 0, 3, 2, 1, 6, 5, 4, 0, 0}},
        RowsOutCase{-2, 24, {3, 2, 1, 6, 5, 4, 0, 0, 0x0C, 0x0B, 0x0A, 0x0F, 0x0E, 0x0D, 0, 0}}));

TEST(GetDIBits, AnswersTheHeaderQueryAndCopiesIndices) {
  Dib image(3, 2, 8);
  image.Index(1, 0) = 42;
  const RGBQUAD entry{1, 2, 3, 0};
  SetDIBColorTable(image.dc, 42, 1, &entry);
  BITMAPINFO256 info{};
  // Without a buffer and with a bit count of zero, the call only describes the bitmap. The header
  // it fills in then serves as the request for the rows.
  ASSERT_NE(GetDIBits(image.dc, image.bitmap, 0, 0, nullptr, info.info(), DIB_RGB_COLORS), 0);
  EXPECT_EQ(info.bmiHeader.biWidth, 3);
  EXPECT_EQ(info.bmiHeader.biHeight, 2);
  EXPECT_EQ(info.bmiHeader.biBitCount, 8);
  // Three indices are padded to 4 bytes a row.
  std::vector<BYTE> rows(2 * 4);
  ASSERT_EQ(GetDIBits(image.dc, image.bitmap, 0, 2, rows.data(), info.info(), DIB_RGB_COLORS), 2);
  EXPECT_EQ(rows[4 + 1], 42);  // second row out is the top row
  // The rows come with the colour table that gives their indices meaning; the third byte of the
  // entry set above is its red.
  EXPECT_EQ(info.bmiColors[42].rgbRed, 3);
  // A 32-bit bitmap has no table to give indices from.
  Dib colour(3, 2);
  EXPECT_EQ(GetDIBits(colour.dc, colour.bitmap, 0, 2, rows.data(), info.info(), DIB_RGB_COLORS), 0);
}

TEST(CreateDIBitmap, ReadsClipboardStyleRows) {
  // A bottom-up 24-bit DIB of the F, as a clipboard block holds it.
  const int stride = (6 * 3 + 3) / 4 * 4;
  std::vector<BYTE> bits(stride * 5, 0);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      // Image row y lies 4 - y rows into the block, so the top of the F comes last.
      BYTE* p = &bits[(4 - y) * stride + x * 3];
      // Blue is the first of the three bytes and red the third; the others are already zero.
      p[kF[y][x] == 'R' ? 2 : 0] = 0xFF;
    }
  BITMAPINFO info{};
  info.bmiHeader.biWidth = 6;
  info.bmiHeader.biHeight = 5;
  info.bmiHeader.biBitCount = 24;
  HBITMAP bitmap =
      CreateDIBitmap(nullptr, &info.bmiHeader, CBM_INIT, bits.data(), &info, DIB_RGB_COLORS);
  ASSERT_NE(bitmap, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  // The new bitmap gives no access to its memory, so it is selected into a context and copied to a
  // section that can be read.
  HGDIOBJ old = SelectObject(dc, bitmap);
  Dib target(6, 5);
  ASSERT_TRUE(BitBlt(target.dc, 0, 0, 6, 5, dc, 0, 0, SRCCOPY));
  EXPECT_EQ(RB(target), kF);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST(CreateDIBitmap, ReadsOneBitRowsThroughTheirTable) {
  // BITMAPINFO has room for only one colour, so this layout places both entries of a one-bit table
  // straight after the header.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
  } info{};
  info.header.biWidth = 10;
  // A negative height means top-down rows; with a single row the picture is the same either way.
  info.header.biHeight = -1;
  info.header.biBitCount = 1;
  info.colours[0] = RGBQUAD{0, 0, 255, 0};  // red
  info.colours[1] = RGBQUAD{255, 0, 0, 0};  // blue
  // The highest bit is the leftmost pixel. Pixel 0 is the first byte's top bit, set and so blue;
  // pixel 9 is the second bit of the second byte, also blue; pixel 1 is clear and so red. Ten
  // pixels need two bytes, and the other two pad the row to four.
  const BYTE bits[4] = {0b10000000, 0b01000000, 0, 0};
  HBITMAP bitmap = CreateDIBitmap(nullptr, &info.header, CBM_INIT, bits,
                                  reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  ASSERT_NE(bitmap, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 9, 0), RGB(0, 0, 255));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST(SetDIBits, PlacesScanLinesCountedFromTheBottom) {
  Dib image(2, 3);
  image.Fill(0);
  BITMAPINFO info{};
  info.bmiHeader.biWidth = 2;
  info.bmiHeader.biHeight = 3;  // bottom-up: scan line 1 is the middle row
  info.bmiHeader.biBitCount = 32;
  const std::uint32_t line[2] = {0x010203, 0x040506};
  // The buffer holds just the requested line, not the whole image, and the result is the number of
  // lines set.
  ASSERT_EQ(SetDIBits(image.dc, image.bitmap, 1, 1, line, &info, DIB_RGB_COLORS), 1);
  EXPECT_EQ(image.At(0, 1), 0x010203u);
  EXPECT_EQ(image.At(1, 1), 0x040506u);
  EXPECT_EQ(image.At(0, 2), 0u);
}

TEST(StretchDIBits, DrawsABottomUpDibFromItsLowerLeftOrigin) {
  BITMAPINFO info{};
  info.bmiHeader.biWidth = 1;
  info.bmiHeader.biHeight = 3;
  info.bmiHeader.biBitCount = 32;
  const std::uint32_t column[3] = {0x000001, 0x000002, 0x000003};  // bottom row first
  Dib target(1, 2);
  // Source y 0 height 2 of a bottom-up DIB: the lower two rows, the bottom one last.
  ASSERT_EQ(
      StretchDIBits(target.dc, 0, 0, 1, 2, 0, 0, 1, 2, column, &info, DIB_RGB_COLORS, SRCCOPY), 2);
  // The third value belongs to the DIB's top row, which lies outside the two rows asked for and
  // must not appear.
  EXPECT_EQ(target.At(0, 0), 2u);
  EXPECT_EQ(target.At(0, 1), 1u);
}

TEST(ColourTables, ReadAndWriteRanges) {
  Dib image(1, 1, 8);
  RGBQUAD all[256];
  ASSERT_EQ(GetDIBColorTable(image.dc, 0, 256, all), 256u);
  EXPECT_EQ(all[77].rgbBlue, 77);  // the grey ramp the fixture made
  const RGBQUAD two[2] = {{1, 1, 1, 0}, {2, 2, 2, 0}};
  // A range that runs past the end of the table is cut short, and the result counts only the
  // entries really written.
  EXPECT_EQ(SetDIBColorTable(image.dc, 255, 2, two), 1u);  // only entry 255 exists
  EXPECT_EQ(GetDIBColorTable(image.dc, 255, 5, all), 1u);
  // What is read goes to the start of the caller's array, so entry 255 arrives in element 0.
  EXPECT_EQ(all[0].rgbRed, 1);
  Dib colour(1, 1);
  // A 32-bit bitmap has no colour table, so no entries are returned.
  EXPECT_EQ(GetDIBColorTable(colour.dc, 0, 1, all), 0u);
}

TEST(CopyImage, CopiesABitmap) {
  Dib image(6, 5);
  DrawF(image);
  // Zero for width and height keeps the original's size.
  HBITMAP copy = CopyImage(image.bitmap, IMAGE_BITMAP, 0, 0, LR_COPYRETURNORG);
  ASSERT_NE(copy, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  // The original is still selected in the fixture's context and a bitmap fits into one context at
  // a time, so the F can be read back here only if the copy is a bitmap of its own.
  HGDIOBJ old = SelectObject(dc, copy);
  Dib target(6, 5);
  BitBlt(target.dc, 0, 0, 6, 5, dc, 0, 0, SRCCOPY);
  EXPECT_EQ(RB(target), kF);
  SelectObject(dc, old);
  DeleteObject(copy);
  DeleteDC(dc);
}

}  // namespace
}  // namespace gdi_test
