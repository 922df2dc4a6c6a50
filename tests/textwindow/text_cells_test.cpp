// Wrapping arithmetic: where lines break and where the output position ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textwindow/text_cells.h"

namespace {

// The layout as text: each run in brackets, each line break as '|'.
struct Layout {
  // "[0+50]|[50+1]" means 50 units from index 0, a line break, then one unit from index 50.
  std::string events;
  // The x in pixels at which further output would continue.
  int endX = 0;
};

// Records both callbacks of LayOutText in one string, so that the order of runs and breaks is
// checked too. No window or font is needed; a narrow cell is 8 pixels wide unless told otherwise.
Layout Lay(const std::u16string& text, int x, int width, int charWidth = 8) {
  Layout layout;
  layout.endX = textwindow::LayOutText(
      text.data(), text.size(), x, width, charWidth,
      [&](std::size_t first, std::size_t n) {
        // Both numbers count units of the text, not pixels.
        layout.events += "[" + std::to_string(first) + "+" + std::to_string(n) + "]";
      },
      [&] { layout.events += "|"; });
  return layout;
}

// Text laid out from x in a window of the given width, with the events and the end position it
// must give.
struct WrapCase {
  const char* name;
  std::u16string text;
  int x;
  int width;
  std::string events;
  int endX;
};

class Wrap : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksWhereTheCellsNoLongerFit) {
  const WrapCase& c = GetParam();
  Layout layout = Lay(c.text, c.x, c.width);
  EXPECT_EQ(layout.events, c.events);
  EXPECT_EQ(layout.endX, c.endX);
}

// The cases sit on both sides of the edge: from x = 392 a narrow character ends at exactly 400 and
// fits, a wide one would end at 408 and breaks first. Line feeds belong to no run, so in "ab\ncd"
// the second run starts at index 3. A full row followed by a line feed gives a single break, since
// filling the row does not break it yet.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrap,
    testing::Values(
        WrapCase{"FiftyNarrowFillTheLine", std::u16string(50, u'a'), 0, 400, "[0+50]", 400},
        WrapCase{"FiftyFirstNarrowWraps", std::u16string(51, u'a'), 0, 400, "[0+50]|[50+1]", 8},
        WrapCase{"TwentyFiveWideFillTheLine", std::u16string(25, u'日'), 0, 400, "[0+25]", 400},
        WrapCase{"TwentySixthWideWraps", std::u16string(26, u'日'), 0, 400, "[0+25]|[25+1]", 16},
        WrapCase{"WideAt392WrapsWithACellFree", u"日", 392, 400, "|[0+1]", 16},
        WrapCase{"NarrowAt392Fits", u"a", 392, 400, "[0+1]", 400},
        WrapCase{"UnitOf128IsWide", u"\u0080", 392, 400, "|[0+1]", 16},
        WrapCase{"LineFeedEndsTheLine", u"abc\n", 0, 400, "[0+3]|", 0},
        WrapCase{"LineFeedsAlone", u"\n\n", 24, 400, "||", 0},
        WrapCase{"ContinuesFromX", u"ab\ncd", 40, 400, "[0+2]|[3+2]", 16},
        WrapCase{"CarriageReturnAndTabAreGlyphs", u"\r\t", 0, 400, "[0+2]", 16},
        WrapCase{"FullLineThenLineFeedBreaksTwice", std::u16string(50, u'a') + u"\n", 0, 400,
                 "[0+50]|", 0},
        WrapCase{"OverflowAtStartBreaksFirst", u"ab", 400, 400, "|[0+2]", 16}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

TEST(Wrap, CharacterWiderThanTheWindowStillMovesOn) {
  // A window narrower than one cell: every unit gets a line of its own, nothing loops.
  Layout layout = Lay(u"abc", 0, 4);
  // A cell of 8 never fits into 4, so a break comes before each unit, even the first at x = 0. The
  // unit is then placed regardless, which leaves x at 8, beyond the window's edge.
  EXPECT_EQ(layout.events, "|[0+1]|[1+1]|[2+1]");
  EXPECT_EQ(layout.endX, 8);
}

}  // namespace
