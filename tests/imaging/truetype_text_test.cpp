// TrueType text in an image: cell placement and size from a rectangle, advances by ABC
// widths, CP932 double-byte characters and lone lead bytes, and the control codes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/process_values.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imaging/font_change.h"
#include "imaging/pixels.h"
#include "imaging/truetype_text.h"
#include "platform/controls/controls.h"
#include "platform/dialog/font_dialog.h"
#include "platform/gdi/gdi.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "tests/imagewindow/image_window_env.h"
#include "tests/support/scoped_value.h"

using namespace platform;

namespace {

class TrueTypeText : public ImageWindows {
 protected:
  // The font as start-up makes it.
  void SetUp() override {
    ImageWindows::SetUp();
    TrueTypeFont =
        CreateFont(16, 8, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                   OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, u"ＭＳ ゴシック");
    ASSERT_EQ(GUV_CreateImage(0, "text", 0, 0, 120, 80, 100), 0);
  }
  void TearDown() override {
    DeleteObject(TrueTypeFont);
    TrueTypeFont = nullptr;
    ImageWindows::TearDown();
  }

  ScopedValue<int> height_{TrueTypeFontHeight, 16};
  ScopedValue<int> width_{TrueTypeFontWidth, 8};
  ScopedValue<int> colour_{guv_tttc, 0xFFFFFF};

  static LOGFONT Description() {
    LOGFONT lf;
    EXPECT_EQ(GetObject(TrueTypeFont, sizeof lf, &lf), static_cast<int>(sizeof lf));
    return lf;
  }
  static void Place(int x, int baseline) {
    TextX = TextLeft = x;
    TextY = baseline;
  }
  static std::vector<int> Pixels(int slot) {
    const ImageSlot& image = ImageSlotTable[slot];
    const auto* words = reinterpret_cast<const int*>(PixelPointerTable[slot]);
    return std::vector<int>(words, words + image.width * image.height);
  }
  // The A + B + C advance of `c` in the current font.
  static int Advance(char16_t c) {
    HDC dc = ImageSlotHandleTable[0].memoryDC;
    HGDIOBJ previous = SelectObject(dc, TrueTypeFont);
    ABC abc;
    EXPECT_TRUE(GetCharABCWidths(dc, c, c, &abc));
    SelectObject(dc, previous);
    return abc.abcA + static_cast<int>(abc.abcB) + abc.abcC;
  }
};

// The rectangle (10, 20)-(49, 51): 32 pixels high, half of 40 wide; the cell's top at y 20.
TEST_F(TrueTypeText, DrawsIntoTheCellOfTheRectangle) {
  Place(10, 51);
  ASSERT_EQ(SetTrueTypeFontSize(49 - 10 + 1, 51 - 20 + 1), 0);
  EXPECT_EQ(TrueTypeFontHeight, 32);
  EXPECT_EQ(TrueTypeFontWidth, 20);
  const LOGFONT lf = Description();
  EXPECT_EQ(lf.lfHeight, 32);
  EXPECT_EQ(lf.lfWidth, 20);
  EXPECT_EQ(std::u16string(lf.lfFaceName), u"ＭＳ ゴシック");
  DrawTrueTypeString("AB");
  const int a = Advance(u'A'), b = Advance(u'B');
  EXPECT_GT(a, 0);
  EXPECT_EQ(TextX, 10 + a + b);
  EXPECT_EQ(TextLeft, 10);
  EXPECT_EQ(TextY, 51);

  // The same letters drawn by hand with their cells' top-left corners at (10, 20) and
  // (10 + a, 20).
  ASSERT_EQ(GUV_CreateImage(1, "expected", 0, 0, 120, 80, 100), 0);
  HDC dc = ImageSlotHandleTable[1].memoryDC;
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ previous = SelectObject(dc, TrueTypeFont);
  TextOut(dc, 10, 20, u"A", 1);
  TextOut(dc, 10 + a, 20, u"B", 1);
  SelectObject(dc, previous);
  EXPECT_EQ(Pixels(0), Pixels(1));
  // Ink only inside the cell rows.
  GUV_SelectImage(0);
  int ink = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 120; ++x) {
      if (GUV_GetPixel(x, y) == 0) continue;
      ++ink;
      EXPECT_TRUE(y >= 20 && y <= 51) << x << "," << y;
    }
  }
  EXPECT_GT(ink, 0);
}

// "A", hiragana a (0x82 0xA0), half-width katakana a (0xB1) and "B": narrow characters
// advance 8 and the double-byte one 16 in the 16-pixel gothic face.
TEST_F(TrueTypeText, AdvancesByTheWidthsOfMixedCodePageText) {
  struct Case {
    const char* text;
    int advance;
  };
  const Case cases[] = {
      {"A", 8},
      {"\x82\xA0", 16},
      {"A\x82\xA0\xB1"
       "B",
       8 + 16 + 8 + 8},
      {"\x88\x9F", 16},  // a kanji
      {"A\x82", 8},      // a lone lead byte at the end stops the walk
  };
  for (const Case& c : cases) {
    Place(4, 30);
    DrawTrueTypeString(c.text);
    EXPECT_EQ(TextX, 4 + c.advance) << c.text;
  }
}

// A bitmap face has no ABC widths: the plain character width (Unifont's 8 and 16) advances.
TEST_F(TrueTypeText, AdvancesByThePlainWidthWithoutAbcWidths) {
  DeleteObject(TrueTypeFont);
  TrueTypeFont =
      CreateFont(16, 8, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, u"Fixedsys");
  HDC dc = ImageSlotHandleTable[0].memoryDC;
  HGDIOBJ previous = SelectObject(dc, TrueTypeFont);
  ABC abc;
  EXPECT_FALSE(GetCharABCWidths(dc, u'A', u'A', &abc));
  SelectObject(dc, previous);
  Place(4, 30);
  DrawTrueTypeString("A\x82\xA0");
  EXPECT_EQ(TextX, 4 + 8 + 16);
}

TEST_F(TrueTypeText, ALoneLeadByteDrawsNothing) {
  Place(4, 30);
  DrawTrueTypeString("A");
  const std::vector<int> letter = Pixels(0);
  ClearImage(0);
  Place(4, 30);
  DrawTrueTypeString("A\x82");
  EXPECT_EQ(Pixels(0), letter);
}

TEST_F(TrueTypeText, NewLineReturnsToTheLeftOneCellLower) {
  Place(6, 20);
  DrawTrueTypeString("AB\nC");
  EXPECT_EQ(TextY, 36);
  EXPECT_EQ(TextX, 6 + 8);
  DrawTrueTypeChar(7);  // other control codes do nothing
  EXPECT_EQ(TextY, 36);
  EXPECT_EQ(TextX, 6 + 8);
}

TEST_F(TrueTypeText, ControlCodesChangeOneAttributeAndKeepTheRest) {
  struct Case {
    int code;
    LONG weight;
    BYTE italic;
    BYTE underline;
  };
  const Case cases[] = {
      {kTrueTypeItalicOn, FW_DONTCARE, 1, 0},   {kTrueTypeBold, FW_BOLD, 1, 0},
      {kTrueTypeUnderlineOn, FW_BOLD, 1, 1},    {kTrueTypeItalicOff, FW_BOLD, 0, 1},
      {kTrueTypeNormalWeight, FW_NORMAL, 0, 1}, {kTrueTypeUnderlineOff, FW_NORMAL, 0, 0},
  };
  for (const Case& c : cases) {
    DrawTrueTypeChar(c.code);
    const LOGFONT lf = Description();
    EXPECT_EQ(lf.lfWeight, c.weight) << c.code;
    EXPECT_EQ(lf.lfItalic, c.italic) << c.code;
    EXPECT_EQ(lf.lfUnderline, c.underline) << c.code;
    EXPECT_EQ(lf.lfHeight, 16) << c.code;
    EXPECT_EQ(lf.lfWidth, 8) << c.code;
    EXPECT_EQ(lf.lfOutPrecision, OUT_TT_ONLY_PRECIS) << c.code;
    EXPECT_EQ(std::u16string(lf.lfFaceName), u"ＭＳ ゴシック") << c.code;
  }
}

// "AB" with its B in a style ＭＳ ゴシック (IPAGothic) has no file for, made up as the desktop
// makes it: only B's pixels change; the codes that undo the styles give the plain "AB" again.
TEST_F(TrueTypeText, MadeUpItalicAndBoldChangeOnlyTheirOwnCharacters) {
  ASSERT_EQ(SetTrueTypeFontSize(40, 32), 0);
  const auto drawn = [](int slot, const char* text) {
    EXPECT_EQ(GUV_CreateImage(slot, "styles", 0, 0, 80, 40, 100), 0);
    GUV_SelectImage(slot);
    Place(4, 34);
    DrawTrueTypeString(text);
    return Pixels(slot);
  };
  const std::vector<int> plain = drawn(1, "AB");
  const int bStarts = 4 + Advance(u'A');
  for (const char* styled : {"A\x01"
                             "B",
                             "A\x03"
                             "B"}) {
    const std::vector<int> changed = drawn(2, styled);
    int differing = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      if (plain[i] == changed[i]) continue;
      ++differing;
      EXPECT_GE(static_cast<int>(i % 80), bStarts) << "a pixel of A changed";
    }
    EXPECT_GT(differing, 20) << "B looks plain";
    DrawTrueTypeString("\x02\x04");
    GUV_DestroyImage(2);
  }
  EXPECT_EQ(drawn(3,
                  "\x01\x03\x02\x04"
                  "AB"),
            plain);
}

TEST_F(TrueTypeText, DrawsInTheTextColourOnly) {
  guv_tttc = 0x00FF00;
  Place(2, 20);
  DrawTrueTypeString("W");
  int green = 0;
  for (int v : Pixels(0)) {
    EXPECT_TRUE(v == 0 || (v & 0xFF00FF) == 0) << std::hex << v;
    green += v == 0x00FF00;
  }
  EXPECT_GT(green, 0);
}

TEST_F(TrueTypeText, HalvesTheWidthTowardZero) {
  EXPECT_EQ(SetTrueTypeFontSize(41, 10), 0);
  EXPECT_EQ(TrueTypeFontWidth, 20);
  EXPECT_EQ(TrueTypeFontHeight, 10);
  EXPECT_EQ(SetTrueTypeFontSize(-3, 10), 0);
  EXPECT_EQ(TrueTypeFontWidth, -1);
}

// The font dialog answered with Cancel makes the font again from the same description: the
// same text draws the same pixels with it.
TEST_F(TrueTypeText, FontChangeCancelledLeavesAnEquivalentFont) {
  DrawTrueTypeChar(kTrueTypeBold);
  const LOGFONT before = Description();
  Place(4, 30);
  DrawTrueTypeString("Ag");
  const std::vector<int> drawn = Pixels(0);
  std::thread person([] {
    for (;;) {
      for (const inspect::WindowInfo& w : inspect::TopLevelWindows()) {
        if (w.visible && w.className == kFontDialogClass) {
          PostMessage(w.hwnd, WM_COMMAND, IDCANCEL, 0);
          return;
        }
      }
      std::this_thread::yield();
    }
  });
  RunFontChange(ImageSlotHandleTable[0].window);
  person.join();
  const LOGFONT after = Description();
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  ClearImage(0);
  Place(4, 30);
  DrawTrueTypeString("Ag");
  EXPECT_EQ(Pixels(0), drawn);
}

}  // namespace
