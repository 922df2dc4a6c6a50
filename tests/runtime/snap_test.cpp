// Snapping one move step against the edge table, on the headless screen's usable area
// (1920 x 1080).
#include <gtest/gtest.h>

#include <vector>

#include "core/snap.h"

namespace {

using platform::RECT;

constexpr int kW = 1920;
constexpr int kH = 1080;

// One move step. `current` is where the window lies now, `proposed` is where the step would put
// it, and `expected` is where it should end up. Rectangles are given as left, top, right, bottom.
struct SnapCase {
  const char* what;
  std::vector<RECT> windows;  // entered after the screen edges, in order
  RECT current;
  RECT proposed;
  RECT expected;
};

// googletest finds this by argument lookup and prints the description in place of the struct's raw
// bytes.
void PrintTo(const SnapCase& c, std::ostream* os) {
  *os << c.what;
}

class SnapTest : public testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, ShiftsTheProposedRectangle) {
  const SnapCase& c = GetParam();
  SnapEdgeTable table;
  // The screen edges must be entered first: this call sets the table up, and the order of entries
  // decides which one wins.
  StartSnapEdges(&table, kW, kH);
  for (const RECT& window : c.windows) EnterSnapEdge(&table, window);
  // SnapRect changes the rectangle in place, so it works on a copy of the constant case.
  RECT rect = c.proposed;
  SnapRect(table, c.current, &rect);
  EXPECT_EQ(rect, c.expected) << c.what << ": got " << rect.left << "," << rect.top << ","
                              << rect.right << "," << rect.bottom;
}

// The neighbour in the image cases, 200 wide and 150 high. A window beside it touches at x = 500
// or x = 300, one stacked on it at y = 450 or y = 300.
const RECT kImage{300, 300, 500, 450};

// A distance of 7 snaps and 8 does not, and the window is shifted, never resized. Beside the
// image, left 505 goes to 500 and top 303 to 300, giving (500, 300, 600, 400); with top 308 only
// the sides meet. "Earlier entries win" has left 405 near both 400 and 403: it takes 400 from the
// first entry although 403 is closer. In the own-entry case the window has moved 4 to the right,
// and without the skip its old place would pull it back.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapTest,
    testing::Values(
        SnapCase{"left edge at 6 snaps to 0",
                 {},
                 {20, 100, 120, 200},
                 {6, 100, 106, 200},
                 {0, 100, 100, 200}},
        SnapCase{"left edge at 7 snaps to 0",
                 {},
                 {20, 100, 120, 200},
                 {7, 100, 107, 200},
                 {0, 100, 100, 200}},
        SnapCase{"left edge at 8 stays",
                 {},
                 {20, 100, 120, 200},
                 {8, 100, 108, 200},
                 {8, 100, 108, 200}},
        SnapCase{"left edge just off screen comes back",
                 {},
                 {20, 100, 120, 200},
                 {-5, 100, 95, 200},
                 {0, 100, 100, 200}},
        SnapCase{"top edge at 3 snaps to 0",
                 {},
                 {500, 20, 600, 120},
                 {500, 3, 600, 103},
                 {500, 0, 600, 100}},
        SnapCase{"right edge 6 short of the screen's",
                 {},
                 {1700, 500, 1800, 600},
                 {1814, 500, 1914, 600},
                 {1820, 500, 1920, 600}},
        SnapCase{"bottom edge within 7 of H snaps to H",
                 {},
                 {500, 900, 600, 1000},
                 {500, 974, 600, 1074},
                 {500, 980, 600, 1080}},
        SnapCase{"bottom edge 8 above H stays",
                 {},
                 {500, 900, 600, 1000},
                 {500, 972, 600, 1072},
                 {500, 972, 600, 1072}},
        SnapCase{"corner: both axes", {}, {50, 50, 150, 150}, {4, 1, 104, 101}, {0, 0, 100, 100}},
        SnapCase{"beside an image, 5 right of its right edge, tops 3 apart",
                 {kImage},
                 {600, 400, 700, 500},
                 {505, 303, 605, 403},
                 {500, 300, 600, 400}},
        SnapCase{"beside an image, tops 8 apart: sides touch only",
                 {kImage},
                 {600, 400, 700, 500},
                 {505, 308, 605, 408},
                 {500, 308, 600, 408}},
        SnapCase{"left of an image, bottoms 2 apart",
                 {kImage},
                 {0, 400, 100, 500},
                 {196, 352, 296, 452},
                 {200, 350, 300, 450}},
        SnapCase{"stacked 4 below an image, lefts 6 apart",
                 {kImage},
                 {306, 600, 406, 700},
                 {306, 454, 406, 554},
                 {300, 450, 400, 550}},
        SnapCase{"stacked above an image, rights 2 apart",
                 {kImage},
                 {402, 0, 502, 100},
                 {402, 195, 502, 295},
                 {400, 200, 500, 300}},
        SnapCase{"an image too far away does not attract",
                 {kImage},
                 {600, 400, 700, 500},
                 {509, 303, 609, 403},
                 {509, 303, 609, 403}},
        SnapCase{"not beside: no vertical overlap",
                 {kImage},
                 {600, 0, 700, 100},
                 {505, 100, 605, 200},
                 {505, 100, 605, 200}},
        SnapCase{"the moving window's own entry is skipped",
                 {{505, 303, 605, 403}},
                 {505, 303, 605, 403},
                 {509, 305, 609, 405},
                 {509, 305, 609, 405}},
        SnapCase{"earlier entries win",
                 {{300, 500, 400, 600}, {302, 500, 403, 600}},
                 {600, 500, 700, 600},
                 {405, 500, 505, 600},
                 {400, 500, 500, 600}}));

// The screen edges are stored as rectangles 1000 deep around the screen, each touching it from
// outside. They can then attract like neighbouring windows: the left one ends at x = 0, where a
// window's left edge comes to rest, and the bottom one begins at y = 1080.
TEST(SnapTableTest, ScreenEdgesLieJustOutside) {
  SnapEdgeTable table;
  StartSnapEdges(&table, kW, kH);
  // Stops here on a wrong count, since the loop would otherwise read entries that were not filled
  // in.
  ASSERT_EQ(table.SnapCount, 4);
  const RECT expected[] = {
      {-1000, 0, 0, kH}, {0, -1000, kW, 0}, {kW, 0, kW + 1000, kH}, {0, kH, kW, kH + 1000}};
  for (int i = 0; i < 4; ++i) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((RECT{table.SnapLeft[i], table.SnapTop[i], table.SnapRight[i], table.SnapBottom[i]}),
              expected[i])
        << "entry " << i;
  }
}

// Window i goes to index 4 + i, so the last place, 259, holds window 255. The other 44 of the 300
// are ignored and overwrite nothing.
TEST(SnapTableTest, HoldsFourScreenEdgesAnd256Windows) {
  SnapEdgeTable table;
  StartSnapEdges(&table, kW, kH);
  // Each window has its own left edge, which tells afterwards which one took the last place.
  for (int i = 0; i < 300; ++i) EnterSnapEdge(&table, {i, i, i + 10, i + 10});
  EXPECT_EQ(table.SnapCount, kSnapCapacity);
  EXPECT_EQ(table.SnapLeft[kSnapCapacity - 1], 255);
}

}  // namespace
