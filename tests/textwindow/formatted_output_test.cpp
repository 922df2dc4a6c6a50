// GUV_Printf in a real window: wrapping by cells, lines, scrolling, resizing, colours.
#include <string>

#include "guvkit.h"
#include "platform/window/window.h"
#include "tests/textwindow/text_window_fixture.h"

using namespace platform;
using namespace textwindow_test;

namespace {

// Fifty different narrow characters, so that a shifted column shows.
const std::u16string kFifty = u"0123456789abcdefghijABCDEFGHIJklmnopqrstKLMNOPQRST";
// Twenty-six different wide characters.
const std::u16string kWide = u"あいうえおかきくけこさしすせそたちつてとなにぬねのは";

// Fixture for a client area of 400 by 300 pixels with cells of 8 by 16: a row holds 50 narrow or
// 25 wide characters.
class FormattedOutput : public TextWindowTest {
 protected:
  // Compares the whole client area, so stray pixels outside the runs fail as well; an empty list
  // means a blank window. Difference returns an empty string for equal pictures.
  void ExpectShows(const std::vector<TextRun>& runs) {
    EXPECT_EQ(Difference(CaptureClient(Window()), Expected(400, 300, runs)), "");
  }
  // The position is in pixels, not in cells: x = 24 is the fourth column.
  void ExpectPosition(int x, int y) {
    EXPECT_EQ(Slot().cursorX, x);
    EXPECT_EQ(Slot().cursorY, y);
  }
};

TEST_F(FormattedOutput, WindowHasTheRequestedClientAreaAndFontCells) {
  EXPECT_EQ(Slot().width, 400);
  EXPECT_EQ(Slot().height, 300);
  EXPECT_EQ(Slot().charWidth, 8);
  EXPECT_EQ(Slot().charHeight, 16);
  ExpectShows({});
}

TEST_F(FormattedOutput, FiftyNarrowCharactersFillALineAndTheNextWraps) {
  GUV_Printf("%s", Ansi(kFifty).c_str());
  // The position rests at the right edge of the full row; the break comes only with the next
  // character.
  ExpectPosition(400, 0);
  GUV_Printf("!");
  ExpectShows({{0, 0, kFifty}, {0, 16, u"!"}});
  ExpectPosition(8, 16);
}

TEST_F(FormattedOutput, TwentyFiveWideCharactersFillALineAndTheNextWraps) {
  GUV_Printf("%s", Ansi(kWide).c_str());
  // 25 wide characters of 16 pixels make exactly 400, so the 26th starts the second row and leaves
  // x at 16.
  ExpectShows({{0, 0, kWide.substr(0, 25)}, {0, 16, kWide.substr(25)}});
  ExpectPosition(16, 16);
}

TEST_F(FormattedOutput, WideCharacterAt392WrapsThoughACellIsFree) {
  GUV_Printf("%s", Ansi(kFifty.substr(0, 49) + u"日").c_str());
  // 49 narrow characters end at 392; a wide one would reach 408, past the edge at 400, so it moves
  // down whole and the last cell stays blank.
  ExpectShows({{0, 0, kFifty.substr(0, 49)}, {0, 16, u"日"}});
  ExpectPosition(16, 16);
}

TEST_F(FormattedOutput, OutputContinuesOnTheLineUntilALineFeed) {
  GUV_Printf("abc");
  ExpectPosition(24, 0);
  GUV_Printf("de\n");
  ExpectPosition(0, 16);
  GUV_Printf("\tx\r");  // only the line feed is a control character
  ExpectShows({{0, 0, u"abcde"}, {0, 16, u"\tx\r"}});
}

TEST_F(FormattedOutput, LinesGoDownBySixteenAndScrollBeforeReachingTheBottom) {
  // (300 - 1) / 16 = 18 lines fit; the line feed after the one at y = 272 scrolls.
  for (int i = 0; i < 18; ++i) GUV_Printf("line %02d\n", i);
  // The first 17 line feeds bring y to 17 * 16 = 272. The 18th scrolls instead, so y stays there.
  ExpectPosition(0, 272);
  std::vector<TextRun> runs;
  for (int i = 1; i < 18; ++i) {
    runs.push_back(
        TextRun{0, 16 * (i - 1),
                u"line " + std::u16string(1, u'0' + i / 10) + std::u16string(1, u'0' + i % 10)});
  }
  ExpectShows(runs);
  GUV_Printf("last");
  runs.push_back(TextRun{0, 272, u"last"});
  ExpectShows(runs);
  ExpectPosition(32, 272);
}

TEST_F(FormattedOutput, ResizeClearsAndRestartsAtTheTopLeft) {
  GUV_Printf("before\nthe resize");
  RECT outer = {0, 0, 200, 100};
  // SetWindowPos takes the outer size, so the wanted client area of 200 by 100 is first grown by
  // the frame. The styles must be those of the window, or the client area comes out at another
  // size.
  AdjustWindowRect(&outer, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, FALSE);
  SetWindowPos(Window(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(Slot().width, 200);
  EXPECT_EQ(Slot().height, 100);
  ExpectPosition(0, 0);
  GUV_Printf("after");
  EXPECT_EQ(Difference(CaptureClient(Window()), Expected(200, 100, {{0, 0, u"after"}})), "");
}

TEST_F(FormattedOutput, VersionBannerIsGreenOnGreyAndTheColoursComeBack) {
  PrintVersionBanner();
  // The banner ends its own line, so the "x" lands on the second row, in the window's usual
  // colours.
  GUV_Printf("x");
  ExpectShows({{0, 0, u"GUVKIT 7.3  2009/4/30", 0x00FF00, 0x808080}, {0, 16, u"x"}});
}

TEST_F(FormattedOutput, OutputGoesToTheCurrentWindowOnly) {
  ASSERT_EQ(GUV_OpenTextWindow(3, 420, 0, 100, 50), 0);
  EXPECT_EQ(CurrentTextWindow, 3);
  GUV_Printf("three");
  EXPECT_EQ(GUV_OpenTextWindow(0, 0, 0, 400, 300), 1);  // already open: made current only
  EXPECT_EQ(CurrentTextWindow, 0);
  GUV_Printf("zero");
  ExpectShows({{0, 0, u"zero"}});
  EXPECT_EQ(Difference(CaptureClient(Window(3)), Expected(100, 50, {{0, 0, u"three"}})), "");
}

TEST_F(FormattedOutput, NothingHappensWithoutAnOpenCurrentWindow) {
  CloseTextWindow(0);
  // Closing leaves 0 as the current number, so this print addresses a closed window and must
  // simply return.
  GUV_Printf("into nothing\n");
  EXPECT_EQ(CurrentTextWindow, 0);
  EXPECT_EQ(FindTextWindow(nullptr), -1);
}

TEST_F(FormattedOutput, OutputLongerThanTheBufferIsCut) {
  // Uncut, 5000 characters would fill exactly 100 rows and leave x at 400, so the position below
  // tells the two apart.
  std::string longText(5000, 'a');
  GUV_Printf("%s", longText.c_str());
  // 4095 characters: 81 full lines of 50 and 45 more, scrolled to the last rows.
  EXPECT_EQ(Slot().cursorX, 45 * 8);
}

}  // namespace
