// Text: the Unifont fixed font against its .hex source, colours and background modes,
// metrics, TrueType advances, DrawText.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "tests/platform/gdi/fixtures.h"

namespace gdi_test {
namespace {

// The glyph rows of a code point as a .hex file has them: 16 rows of 8 or 16 bits.
std::vector<std::uint32_t> HexGlyph(const std::string& file, char32_t code, int* width) {
  std::ifstream in(std::string(GUVKIT_UNIFONT_DIR) + "/" + file);
  char key[16];
  // The key is the code in at least four upper-case hex digits plus the colon, "0046:" for 'F'.
  // The colon keeps it from matching a longer code that starts with the same digits.
  std::snprintf(key, sizeof key, "%04X:", static_cast<unsigned>(code));
  std::string line;
  while (std::getline(in, line)) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test.
    if (line.rfind(key, 0) != 0) continue;
    const std::string digits = line.substr(std::strlen(key));
    // A hex digit holds four pixels. 32 digits give 2 per row and a width of 8; 64 digits give 4
    // per row and a width of 16.
    const int perRow = static_cast<int>(digits.size()) / 16;
    *width = perRow * 4;
    std::vector<std::uint32_t> rows;
    for (int y = 0; y < 16; ++y)
      rows.push_back(std::stoul(digits.substr(y * perRow, perRow), nullptr, 16));
    return rows;
  }
  // Reached when the file can't be opened or has no such code. The width is left untouched, and
  // the caller notices by the row count not being 16.
  return {};
}

// Looks for unifont.hex alone. If unifont_jp.hex is absent beside it, the FixedFont cases that
// read it fail on the row count and are not skipped.
bool HaveUnifont() {
  return std::filesystem::exists(std::string(GUVKIT_UNIFONT_DIR) + "/unifont.hex");
}

// The code is one UTF-16 unit, because its address is passed to TextOut as a string of length 1.
struct GlyphCase {
  char16_t code;
  const char* file;
};

class FixedFont : public testing::TestWithParam<GlyphCase> {};

TEST_P(FixedFont, DrawsTheHexBitsInTheTextColour) {
  if (!HaveUnifont()) GTEST_SKIP() << "no unifont in " << GUVKIT_UNIFONT_DIR;
  const GlyphCase& c = GetParam();
  int width = 0;
  const auto rows = HexGlyph(c.file, c.code, &width);
  ASSERT_EQ(rows.size(), 16u);
  Dib dib(20, 18);
  // The fill differs from both black and the text colour, so a pixel wrongly cleared to black
  // shows up as well as stray ink.
  dib.Fill(0x000001);
  SelectObject(dib.dc, GetStockObject(OEM_FIXED_FONT));
  // A COLORREF keeps red in its low byte, while the bitmap's pixels keep blue there. Three
  // different channel values make a swap visible: the pixel must read 0x123456, not 0x563412.
  SetTextColor(dib.dc, RGB(0x12, 0x34, 0x56));
  SetBkMode(dib.dc, TRANSPARENT);
  ASSERT_TRUE(TextOut(dib.dc, 1, 1, &c.code, 1));
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool inside = x >= 1 && x < 1 + width && y >= 1 && y < 17;
      // The highest bit is the leftmost pixel: at width 8, x = 1 shifts by 7 and x = 8 by 0.
      // Testing inside first keeps rows[y - 1] within its 16 entries, since y also takes the
      // border values 0 and 17.
      const bool ink = inside && ((rows[y - 1] >> (width - 1 - (x - 1))) & 1);
      EXPECT_EQ(dib.At(x, y), ink ? 0x123456u : 0x000001u) << "at " << x << "," << y;
    }
  SIZE size;
  ASSERT_TRUE(GetTextExtentPoint32(dib.dc, &c.code, 1, &size));
  EXPECT_EQ(size.cx, width);
  EXPECT_EQ(size.cy, 16);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, FixedFont,
                         testing::Values(GlyphCase{u'F', "unifont.hex"},
                                         GlyphCase{u'g', "unifont.hex"},
                                         GlyphCase{u'\u00E9', "unifont.hex"},
                                         GlyphCase{u'\u3042', "unifont_jp.hex"},    // あ
                                         GlyphCase{u'\u6F22', "unifont_jp.hex"},    // 漢
                                         GlyphCase{u'\uFF71', "unifont_jp.hex"}));  // ｱ

TEST(FixedFont, WideGlyphsAdvanceSixteen) {
  FontContext context(GetStockObject(OEM_FIXED_FONT));
  HDC dc = context.dc;
  INT widths[2];
  ASSERT_TRUE(GetCharWidth32(dc, u'A', u'A', &widths[0]));
  ASSERT_TRUE(GetCharWidth32(dc, 0x3042, 0x3042, &widths[1]));
  EXPECT_EQ(widths[0], 8);
  EXPECT_EQ(widths[1], 16);
  ABC abc;
  EXPECT_FALSE(GetCharABCWidths(dc, u'A', u'A', &abc));  // a bitmap font
}

TEST(FixedFont, MetricsAreThoseOfAnEightBySixteenCell) {
  FontContext context(GetStockObject(OEM_FIXED_FONT));
  HDC dc = context.dc;
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmAscent + tm.tmDescent, 16);
  EXPECT_EQ(tm.tmAveCharWidth, 8);
  EXPECT_EQ(tm.tmMaxCharWidth, 16);
  // This bit has the reverse of its GDI name, TMPF_FIXED_PITCH: it is set for variable pitch, so a
  // fixed font has it clear.
  EXPECT_EQ(tm.tmPitchAndFamily & 1, 0);  // fixed pitch
}

TEST(TextOut, OpaqueFillsTheCellsAndTransparentKeepsTheBackground) {
  if (!HaveUnifont()) GTEST_SKIP() << "no unifont";
  const WCHAR text[] = u" \u3042";  // a blank cell, then a wide one
  for (int mode : {OPAQUE, TRANSPARENT}) {
    Dib dib(30, 18);
    dib.Fill(0x000001);
    SelectObject(dib.dc, GetStockObject(OEM_FIXED_FONT));
    SetTextColor(dib.dc, RGB(255, 255, 255));
    SetBkColor(dib.dc, RGB(0, 0, 255));
    SetBkMode(dib.dc, mode);
    // The cells are 8 and 16 wide, so the run covers columns 2 to 25 and rows 1 to 16. The probes
    // are two opposite corners of that box, where neither glyph has ink, and pixels just outside
    // it.
    ASSERT_TRUE(TextOut(dib.dc, 2, 1, text, 2));
    EXPECT_EQ(dib.At(2, 1), mode == OPAQUE ? 0x0000FFu : 0x000001u);
    EXPECT_EQ(dib.At(25, 16), mode == OPAQUE ? 0x0000FFu : 0x000001u);  // last column, row
    EXPECT_EQ(dib.At(26, 1), 0x000001u);                                // beyond 8 + 16 pixels
    EXPECT_EQ(dib.At(1, 1), 0x000001u);
    EXPECT_EQ(dib.At(2, 17), 0x000001u);
  }
}

struct AlignCase {
  UINT align;
  int left, top;  // where the cell box of "ab" (16 x 16) lands for TextOut at (20, 20)
};

class TextAlign : public testing::TestWithParam<AlignCase> {};

TEST_P(TextAlign, PlacesTheCellBox) {
  if (!HaveUnifont()) GTEST_SKIP() << "no unifont";
  const AlignCase& c = GetParam();
  Dib dib(48, 48);
  SelectObject(dib.dc, GetStockObject(OEM_FIXED_FONT));
  SetBkColor(dib.dc, RGB(0, 0, 255));
  SetTextAlign(dib.dc, c.align);
  ASSERT_TRUE(TextOut(dib.dc, 20, 20, u"ab", 2));
  // The box starts inside out, so the first blue pixel sets all four edges. If nothing is drawn it
  // stays inverted and can't equal the expected box. The blue comes from the default OPAQUE mode,
  // which this test leaves in place.
  RECT box{48, 48, 0, 0};
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      if (dib.At(x, y) == 0x0000FF) {
        box.left = std::min<LONG>(box.left, x), box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1),
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  EXPECT_EQ(box, (RECT{c.left, c.top, c.left + 16, c.top + 16}));
}

// With a 16 x 16 cell box at reference point (20, 20), TA_RIGHT gives 20 - 16 = 4, TA_CENTER 20 -
// 8 = 12 and TA_BOTTOM 20 - 16 = 4. The baseline case expects top 6, which fixes the font's ascent
// at 14.
INSTANTIATE_TEST_SUITE_P(Cases, TextAlign,
                         testing::Values(AlignCase{TA_LEFT | TA_TOP, 20, 20},
                                         AlignCase{TA_RIGHT | TA_TOP, 4, 20},
                                         AlignCase{TA_CENTER | TA_BOTTOM, 12, 4},
                                         AlignCase{TA_LEFT | TA_BASELINE, 20, 6}));

TEST(TextOut, ClipsWithExtTextOutAndFillsItsRectangle) {
  if (!HaveUnifont()) GTEST_SKIP() << "no unifont";
  Dib dib(20, 16);
  SelectObject(dib.dc, GetStockObject(OEM_FIXED_FONT));
  SetBkColor(dib.dc, RGB(0, 255, 0));
  SetBkMode(dib.dc, TRANSPARENT);
  const RECT box{0, 0, 4, 16};
  const WCHAR text[] = u"MM";
  // ETO_OPAQUE fills the box with the background colour even though the mode is TRANSPARENT, and
  // ETO_CLIPPED confines the text to it. "MM" is 16 pixels wide, of which columns 0 to 3 remain.
  // The text is black by default, so a zero pixel inside the box is ink lying over the fill.
  ASSERT_TRUE(ExtTextOut(dib.dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &box, text, 2, nullptr));
  int ink = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 20; ++x) {
      if (x >= 4) {
        EXPECT_EQ(dib.At(x, y), 0u) << x << "," << y;
      } else if (dib.At(x, y) == 0) {
        ++ink;  // black text on the green box
      }
    }
  EXPECT_GT(ink, 0);
  EXPECT_EQ(dib.At(3, 15), 0x00FF00u);
}

// A bitmap-font glyph cut by a clip box on any side keeps exactly its own ink inside the box,
// in both pixel sizes: the pixels there are those of the glyph drawn whole, the rest untouched.
struct ClipCase {
  int bits;
  RECT box;
};
class ClippedGlyph : public testing::TestWithParam<ClipCase> {};

TEST_P(ClippedGlyph, KeepsItsInkInsideTheBox) {
  if (!HaveUnifont()) GTEST_SKIP() << "no unifont";
  const ClipCase c = GetParam();
  // Each glyph drawn whole and through the clip box, white on black.
  const auto draw = [](Dib& dib, const WCHAR* glyph, const RECT* box) {
    SelectObject(dib.dc, GetStockObject(OEM_FIXED_FONT));
    SetTextColor(dib.dc, RGB(255, 255, 255));
    SetBkMode(dib.dc, TRANSPARENT);
    // A null box means no clipping and gives the reference picture. The result is returned so that
    // the ASSERT_TRUE stands in the test body, where a failure ends the test.
    return ExtTextOut(dib.dc, 0, 0, box ? ETO_CLIPPED : 0, box, glyph, 1, nullptr);
  };
  Dib whole(16, 16, c.bits), clipped(16, 16, c.bits);
  Dib wideWhole(16, 16, c.bits), wideClipped(16, 16, c.bits);
  const WCHAR narrow = u'W', wide = u'\u3042';
  ASSERT_TRUE(draw(whole, &narrow, nullptr));
  ASSERT_TRUE(draw(clipped, &narrow, &c.box));
  ASSERT_TRUE(draw(wideWhole, &wide, nullptr));
  ASSERT_TRUE(draw(wideClipped, &wide, &c.box));
  // At reads four bytes per pixel, so 8-bit bitmaps must go through Index. There white is index
  // 255 and an untouched pixel 0, by the grey table.
  const auto value = [&](const Dib& dib, int x, int y) {
    return c.bits == 32 ? dib.At(x, y) : dib.Index(x, y);
  };
  // Ink is counted over both glyphs together, because the boxes starting at column 9 miss the
  // 8-pixel-wide 'W' altogether and can find ink only in the wide glyph.
  int ink = 0;
  for (const auto& [drawn, cut] :
       {std::pair<Dib*, Dib*>{&whole, &clipped}, std::pair<Dib*, Dib*>{&wideWhole, &wideClipped}})
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const bool inside =
            x >= c.box.left && x < c.box.right && y >= c.box.top && y < c.box.bottom;
        EXPECT_EQ(value(*cut, x, y), inside ? value(*drawn, x, y) : 0u) << x << "," << y;
        ink += inside && value(*cut, x, y) != 0;
      }
  EXPECT_GT(ink, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClippedGlyph,
    testing::Values(ClipCase{32, RECT{0, 0, 4, 16}}, ClipCase{32, RECT{2, 3, 6, 12}},
                    ClipCase{32, RECT{5, 0, 16, 16}}, ClipCase{32, RECT{9, 0, 15, 16}},
                    ClipCase{8, RECT{2, 3, 6, 12}}, ClipCase{8, RECT{9, 4, 16, 16}}));

// With the grey table, index 50 is the background colour itself. The blank glyph has no ink, so
// both corners of its 8 x 16 cell must hold 50 and the text colour 200 must not appear there.
TEST(TextOut, BlendsIntoEightBitBitmapsThroughTheTable) {
  if (!HaveUnifont()) GTEST_SKIP() << "no unifont";
  Dib dib(8, 16, 8);
  SelectObject(dib.dc, GetStockObject(OEM_FIXED_FONT));
  SetTextColor(dib.dc, RGB(200, 200, 200));
  SetBkColor(dib.dc, RGB(50, 50, 50));
  const WCHAR blank = u' ';
  ASSERT_TRUE(TextOut(dib.dc, 0, 0, &blank, 1));
  EXPECT_EQ(dib.Index(0, 0), 50);
  EXPECT_EQ(dib.Index(7, 15), 50);
}

TEST(TrueType, JapaneseGothicAtSixteenAdvancesEightAndSixteen) {
  if (!std::filesystem::exists("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"))
    GTEST_SKIP() << "IPAGothic (fonts-ipafont-gothic) is not installed";
  // All three face names must yield the same widths and height, so a request for either of the
  // first two has to end in a font with the metrics checked here.
  for (const WCHAR* face : {u"ＭＳ ゴシック", u"MS Gothic", u"IPAGothic"}) {
    HFONT font = CreateFont(16, 8, 0, 0, FW_DONTCARE, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, face);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    INT narrow = 0, wide = 0;
    ASSERT_TRUE(GetCharWidth32(dc, u'A', u'A', &narrow));
    ASSERT_TRUE(GetCharWidth32(dc, 0x6F22, 0x6F22, &wide));
    EXPECT_EQ(narrow, 8);
    EXPECT_EQ(wide, 16);
    ABC abc;
    ASSERT_TRUE(GetCharABCWidths(dc, u'A', u'A', &abc));
    // abcA and abcC are signed and may be negative, while abcB is unsigned. The cast keeps the sum
    // signed; the three parts add up to the advance width.
    EXPECT_EQ(abc.abcA + static_cast<int>(abc.abcB) + abc.abcC, 8);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(dc, &tm));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAveCharWidth, 8);
    // The old font goes back in before DeleteObject, because GDI does not delete an object
    // properly while it is selected into a context.
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
  }
}

TEST(TrueType, GetObjectReturnsTheDescription) {
  HFONT font = CreateFont(-20, 0, 0, 0, FW_BOLD, 1, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, u"DejaVu Sans");
  LOGFONT lf;
  // The size is that of the wide LOGFONT: five 4-byte fields, eight single bytes and 32 two-byte
  // characters, 20 + 8 + 64 = 92. The negative height, which asks for a character height and not a
  // cell height, must come back with its sign.
  ASSERT_EQ(GetObject(font, sizeof lf, &lf), 92);
  EXPECT_EQ(lf.lfHeight, -20);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_EQ(std::u16string(lf.lfFaceName), u"DejaVu Sans");
  DeleteObject(font);
}

TEST(TrueType, DrawsAntialiasedInkInTheTextColourOnly) {
  Dib dib(40, 30);
  HFONT font = CreateFont(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, u"DejaVu Sans");
  HGDIOBJ old = SelectObject(dib.dc, font);
  SetTextColor(dib.dc, RGB(255, 0, 0));
  SetBkMode(dib.dc, TRANSPARENT);
  ASSERT_TRUE(TextOut(dib.dc, 2, 2, u"W", 1));
  int full = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      EXPECT_EQ(dib.At(x, y) & 0x00FFFF, 0u);  // only red is ever mixed in
      // Edge pixels are blends of red and the black bitmap, so they hold a weaker red. Counting
      // pixels of full red shows that the strokes also have solid cores.
      if (dib.At(x, y) == 0xFF0000) ++full;
    }
  EXPECT_GT(full, 10);
  SelectObject(dib.dc, old);
  DeleteObject(font);
}

TEST(TrueType, UnderlineAndStrikeOutSpanTheRun) {
  Dib plain(40, 30), lined(40, 30);
  // The same flag turns on both underline and strike-out, so the two pictures differ in nothing
  // but those lines. The dots have so little ink that a row white from end to end comes from a
  // line.
  for (int underline : {0, 1}) {
    Dib& dib = underline ? lined : plain;
    HFONT font =
        CreateFont(-20, 0, 0, 0, FW_BOLD, 1, underline, underline, DEFAULT_CHARSET,
                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, u"ＭＳ ゴシック");
    HGDIOBJ old = SelectObject(dib.dc, font);
    SetTextColor(dib.dc, RGB(255, 255, 255));
    SetBkMode(dib.dc, TRANSPARENT);
    ASSERT_TRUE(TextOut(dib.dc, 0, 0, u"..", 2));
    SelectObject(dib.dc, old);
    DeleteObject(font);
  }
  // Rows that are white across the whole run, in the lined picture only.
  SIZE size;
  HFONT font = CreateFont(-20, 0, 0, 0, FW_BOLD, 1, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, u"ＭＳ ゴシック");
  FontContext context(font);
  // The run is measured with the same font without its lines. Its width must not exceed the 40
  // columns of the bitmaps, because the loops below read that many pixels from each row.
  ASSERT_TRUE(GetTextExtentPoint32(context.dc, u"..", 2, &size));
  int lines = 0;
  for (int y = 0; y < 30; ++y) {
    bool full = true;
    for (int x = 0; x < size.cx; ++x) full = full && lined.At(x, y) == 0xFFFFFF;
    bool plainFull = true;
    for (int x = 0; x < size.cx; ++x) plainFull = plainFull && plain.At(x, y) == 0xFFFFFF;
    if (full && !plainFull) ++lines;
  }
  // One row at least for the underline and one for the strike-out; thicker lines add more.
  EXPECT_GE(lines, 2);
  // The context outlives the DeleteObject below, since its destructor runs at the end of the test.
  // Selecting a stock font first releases the font for deletion.
  SelectObject(context.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

TEST(DrawText, MeasuresAndAlignsWithPrefixes) {
  if (!HaveUnifont()) GTEST_SKIP() << "no unifont";
  Dib dib(64, 40);
  SelectObject(dib.dc, GetStockObject(OEM_FIXED_FONT));
  RECT r{0, 0, 64, 40};
  // A single & marks the next character and takes no cell, and && draws one &. DT_CALCRECT draws
  // nothing, returns the height and writes the measured size into r, which is why r is set again
  // before each later call.
  EXPECT_EQ(DrawText(dib.dc, u"&Open&&", -1, &r, DT_CALCRECT | DT_SINGLELINE), 16);
  EXPECT_EQ(r.right, 5 * 8);  // "Open&"
  r = RECT{0, 0, 64, 40};
  // The line break gives two lines of 16 pixels, and the wider one, "cde", has 3 cells, so 24
  // pixels.
  EXPECT_EQ(DrawText(dib.dc, u"ab\ncde", -1, &r, DT_CALCRECT), 32);
  EXPECT_EQ(r.right, 24);
  // Right-aligned, vertically centred: "ab" fills columns 48..63 of rows 12..27.
  SetTextColor(dib.dc, RGB(255, 255, 255));
  SetBkColor(dib.dc, RGB(0, 0, 255));
  r = RECT{0, 0, 64, 40};
  // With DT_VCENTER the result runs from the top of the rectangle to the bottom of the text: (40 -
  // 16) / 2 = 12 pixels above it, plus its 16 rows.
  EXPECT_EQ(DrawText(dib.dc, u"ab", 2, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE), 12 + 16);
  EXPECT_EQ(dib.At(47, 12), 0u);
  EXPECT_EQ(dib.At(48, 12), 0x0000FFu);
  EXPECT_EQ(dib.At(63, 27), 0x0000FFu);
  EXPECT_EQ(dib.At(63, 28), 0u);
}

TEST(DrawText, UnderlinesThePrefixedCharacter) {
  if (!HaveUnifont()) GTEST_SKIP() << "no unifont";
  Dib plain(24, 16), marked(24, 16);
  for (Dib* d : {&plain, &marked}) {
    SelectObject(d->dc, GetStockObject(OEM_FIXED_FONT));
    SetTextColor(d->dc, RGB(255, 255, 255));
    SetBkMode(d->dc, TRANSPARENT);
  }
  RECT r{0, 0, 24, 16};
  DrawText(plain.dc, u"abc", -1, &r, DT_SINGLELINE);
  DrawText(marked.dc, u"a&bc", -1, &r, DT_SINGLELINE);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) {
      // The 'b' is the second cell, columns 8 to 15, and its underline fills the cell's bottom row
      // from edge to edge. Elsewhere the two pictures must match, so the & itself must leave no
      // trace.
      const bool underline = y == 15 && x >= 8 && x < 16;
      EXPECT_EQ(marked.At(x, y), underline ? 0xFFFFFFu : plain.At(x, y)) << x << "," << y;
    }
}

TEST(DrawText, WordBreakWrapsBetweenWords) {
  if (!HaveUnifont()) GTEST_SKIP() << "no unifont";
  FontContext context(GetStockObject(OEM_FIXED_FONT));
  RECT r{0, 0, 80, 100};  // ten cells
  // "one two" takes 7 cells, and adding "three" would need 13, so the line breaks there. "three
  // four" is exactly 10 cells, or 80 pixels: a line that just fills the width does not wrap. Two
  // lines make 32.
  EXPECT_EQ(DrawText(context.dc, u"one two three four", -1, &r, DT_CALCRECT | DT_WORDBREAK), 32);
  EXPECT_EQ(r.right, 80);   // "three four"
  r = RECT{0, 0, 24, 100};  // a word longer than a line stays whole
  // Three cells fit on a line, so the words fall on three lines, 48 pixels high. The 7-cell word
  // is not split, and DT_CALCRECT widens the rectangle past its 24 pixels to 56.
  EXPECT_EQ(DrawText(context.dc, u"ab abcdefg c", -1, &r, DT_CALCRECT | DT_WORDBREAK), 48);
  EXPECT_EQ(r.right, 56);
}

TEST(DrawText, EndEllipsisShortensWhatDoesNotFit) {
  if (!HaveUnifont()) GTEST_SKIP() << "no unifont";
  FontContext context(GetStockObject(OEM_FIXED_FONT));
  HDC dc = context.dc;
  // 60 pixels hold 7 whole cells, since an eighth would end at 64. The three dots take 3 of them
  // and leave 4 for the text.
  RECT r{0, 0, 60, 16};
  DrawText(dc, u"abcdefghij", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
  EXPECT_EQ(r.right, 56);  // "abcd..." = 7 cells
}

// The checks are ranges because the font behind DEFAULT_GUI_FONT may vary. The upper bound of 16
// still admits the fixed font, whose height is exactly that.
TEST(DefaultGuiFont, IsProportionalOrFallsBackToTheFixedFont) {
  FontContext context(GetStockObject(DEFAULT_GUI_FONT));
  HDC dc = context.dc;
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(dc, &tm));
  EXPECT_GE(tm.tmHeight, 12);
  EXPECT_LE(tm.tmHeight, 16);
  SIZE size;
  ASSERT_TRUE(GetTextExtentPoint32(dc, u"Start", 5, &size));
  EXPECT_GT(size.cx, 0);
}

}  // namespace
}  // namespace gdi_test
