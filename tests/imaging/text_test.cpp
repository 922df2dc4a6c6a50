// Bitmap-font text: the font's layout, cell placement, line wrapping and skipped bytes.
#include <gtest/gtest.h>

#include <string>

#include "imaging/bitmap_font.h"
#include "imaging/drawing.h"
#include "tests/support/fake_image.h"
#include "tests/support/scoped_value.h"

namespace {

// The text place lives in the globals TextX, TextY and TextLeft, so the drawing tests set it with
// PlaceText and then check both the pixels and where the place ended.
class Text : public ::testing::Test {
 protected:
  // y is the row just below the cells: with y 30 their 14 rows are 16 to 29. TextLeft is set too
  // because a new line returns there.
  void PlaceText(int x, int y) {
    TextX = TextLeft = x;
    TextY = y;
    guv_tc = 0xFFFFFF;
  }
  // The smallest rectangle holding every lit pixel, as {left, top, right, bottom}.
  static std::vector<int> InkBounds(int x0, int y0, int x1, int y1) {
    // An area without a lit pixel gives these starting values back, which is how a test recognises
    // that nothing was drawn there.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (GUV_GetPixel(x, y) == 0) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    return {left, top, right, bottom};
  }

  // The text place and colour the tests set are the program's; they are given back after.
  ScopedValue<int> x_{TextX, TextX};
  ScopedValue<int> y_{TextY, TextY};
  ScopedValue<int> left_{TextLeft, TextLeft};
  ScopedValue<int> colour_{guv_tc, guv_tc};
};

TEST_F(Text, CapitalAIsTheDocumentedGlyph) {
  const unsigned char a[kFontCellHeight] = {0x00, 0x00, 0x18, 0x3C, 0x66, 0x66, 0x66,
                                            0x7E, 0x66, 0x66, 0x66, 0x00, 0x00, 0x00};
  // The length is passed because glyph rows can be zero bytes: without it both strings would end
  // at row 0 and compare equal as empty ones.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(BitmapFont['A' - kFontFirstCode]), 14),
            std::string(reinterpret_cast<const char*>(a), 14));
}

TEST_F(Text, FontKeepsItsLayout) {
  for (int code = kFontFirstCode; code < kFontFirstCode + kFontGlyphCount; ++code) {
    const unsigned char* glyph = BitmapFont[code - kFontFirstCode];
    EXPECT_EQ(glyph[0] | glyph[1], 0) << "rows 0 and 1 are empty: " << code;
    const bool capitalOrDigit = (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
    if (capitalOrDigit) {
      EXPECT_EQ(glyph[11] | glyph[12] | glyph[13], 0) << "no descender: " << char(code);
      EXPECT_NE(glyph[2], 0) << "starts on row 2: " << char(code);
      EXPECT_NE(glyph[10], 0) << "ends on row 10: " << char(code);
    }
    const bool blank = code == ' ' || code == 0x7F;
    int ink = 0;
    for (int r = 0; r < kFontCellHeight; ++r) ink |= glyph[r];
    EXPECT_EQ(ink == 0, blank) << code;
  }
  for (char descender : {'g', 'j', 'p', 'q', 'y'}) {
    EXPECT_NE(BitmapFont[descender - kFontFirstCode][13], 0) << descender;
  }
}

TEST_F(Text, CellsSitAboveTheBaselineSideBySide) {
  FakeImage image(100, 40);
  PlaceText(10, 30);
  DrawString("Ab");
  // The cell of A starts at (10, 16). Its widest row, 0x7E, lights columns 1 to 6, so x 11 to 16;
  // its inked rows 2 to 10 give y 18 to 26.
  EXPECT_EQ(InkBounds(10, 16, 17, 29), (std::vector<int>{11, 18, 16, 26}));
  EXPECT_EQ(InkBounds(0, 0, 99, 15), (std::vector<int>{1 << 30, 1 << 30, -1, -1}));
  const std::vector<int> b = InkBounds(18, 16, 25, 29);
  EXPECT_GE(b[0], 18);
  EXPECT_LE(b[2], 25);
  EXPECT_EQ(b[1], 18) << "the ascender of b starts on row 2 of its cell";
  EXPECT_EQ(TextX, 26);
  EXPECT_EQ(PenX, 23) << "the last glyph pixel set: the bottom row of b";
}

TEST_F(Text, RightEdgeStartsANewLine) {
  FakeImage image(24, 60);
  PlaceText(4, 20);
  DrawString("Ab");
  // A takes x 4 to 11 and b 12 to 19. A third cell would reach x 27 in a 24-pixel-wide image, so
  // the place has already moved to the next line after b.
  EXPECT_EQ(TextX, 4);
  EXPECT_EQ(TextY, 36);
  const std::vector<int> b = InkBounds(0, 22, 23, 35);
  EXPECT_GE(b[0], 4);
  EXPECT_LE(b[2], 11);
}

TEST_F(Text, NewlineAndForeignBytes) {
  FakeImage image(100, 60);
  PlaceText(8, 16);
  DrawString("a\xE9\x01\n");
  EXPECT_EQ(TextX, 8);
  EXPECT_EQ(TextY, 32);
  GUV_DrawText("%d-%s", 42, "x");
  // "42-x" is four cells of 8 pixels, counted from the left edge the newline returned to.
  EXPECT_EQ(TextX, 8 + 4 * 8);
}

TEST_F(Text, LongFormattedTextIsCut) {
  FakeImage image(10, 10);
  PlaceText(0, 0);
  const std::string longText(5000, '.');
  GUV_DrawText("%s", longText.c_str());
  // Every character wraps on a 10-pixel-wide image: 4095 of them, each one line down.
  EXPECT_EQ(TextY, 4095 * 16);
}

}  // namespace
