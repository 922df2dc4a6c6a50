// The Input Box as a user program and a person use it: opening and its layout, values that
// reach the program only once a field is left, the columns a frame drag widens, retitling
// through the Text Window, and a box closed under a running program.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "boxes/input_box.h"
#include "core/pumps.h"
#include "guvkit.h"
#include "platform/window/input.h"
#include "platform/window/window.h"
#include "tests/textwindow/text_window_fixture.h"

using namespace platform;
using namespace textwindow_test;

namespace {

// The tests open an Input Box with the GUV_ calls, act on it as a program or a person would, and
// check both the shared InputBox record and the real windows: their texts, rectangles and focus.
// Simulated typing and mouse input takes effect once PumpWorkerMessages has run, so checks on it
// come after the pump. The column widths outlive a closed box, which is why TearDown closes the
// box and then puts back 80 and 70, the widths the layout checks start from. The helpers read
// titles whole and turn screen rectangles into the box's client coordinates, where the expected
// layout is written.
class InputBoxTest : public TextWindowTest {
 protected:
  void TearDown() override {
    GUV_CloseInputBox();
    GUV_ResizeInputBox(80, 70);
    TextWindowTest::TearDown();
  }
  // GetWindowText returns the length without the terminator, so the string holds just the title.
  // Text beyond 511 units would be cut here.
  static std::u16string TextOf(HWND hwnd) {
    WCHAR text[512];
    return std::u16string(text, static_cast<std::size_t>(GetWindowText(hwnd, text, 512)));
  }
  // GetWindowRect answers in screen coordinates. Subtracting the screen position of the client
  // origin makes the result independent of where the box stands and how thick its frame is.
  static RECT ChildRect(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    POINT origin{0, 0};
    ClientToScreen(InputBox.window, &origin);
    return {r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
  }
  static SIZE ClientSize() {
    RECT r;
    GetClientRect(InputBox.window, &r);
    return {r.right, r.bottom};
  }
};

// The count is clamped, not refused: 0 and -5 make one item, 31 and INT_MAX make thirty.
TEST_F(InputBoxTest, ItemCountsAreHeldToOneToThirty) {
  const struct {
    int asked, made;
  } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {29, 29}, {30, 30}, {31, 30}, {100, 30}, {INT_MAX, 30}};
  for (const auto& c : cases) {
    GUV_OpenInputBox(10, 10, c.asked);
    EXPECT_EQ(InputBox.count, c.made) << c.asked;
    // Without this the next case would find a box already open, and opening again changes nothing.
    GUV_CloseInputBox();
  }
}

TEST_F(InputBoxTest, AFreshBoxHasItsLayoutTitlesAndZeros) {
  GUV_OpenInputBox(100, 50, 3);
  ASSERT_TRUE(InputBox.window);
  EXPECT_EQ(TextOf(InputBox.window), u"InputBox");
  // A margin of 4, the label, a gap of 4, the field and a margin of 4: 80 + 70 + 12 = 162.
  EXPECT_EQ(ClientSize().cx, 80 + 70 + 12);
  EXPECT_EQ(ClientSize().cy, 28 * 3 + 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(TextOf(InputBox.label[i]), u"Item " + std::u16string(1, u'0' + i));
    EXPECT_EQ(TextOf(InputBox.field[i]), u"0");
    EXPECT_EQ(GUV_GetInputBoxInt(i), 0);
    // Rows are 28 apart and both children are 24 high, the label 3 lower than its field. For item
    // 1 the label spans 35 to 59 and the field 32 to 56.
    EXPECT_EQ(ChildRect(InputBox.label[i]), (RECT{4, 28 * i + 7, 84, 28 * i + 31}));
    EXPECT_EQ(ChildRect(InputBox.field[i]), (RECT{88, 28 * i + 4, 158, 28 * i + 28}));
  }
  EXPECT_EQ(GetFocus(), InputBox.field[0]);

  GUV_OpenInputBox(0, 0, 7);
  EXPECT_EQ(InputBox.count, 3) << "a second opening changes nothing";
}

TEST_F(InputBoxTest, TypedValuesReachTheProgramOnlyOnceTheFieldIsLeft) {
  GUV_OpenInputBox(100, 50, 2);
  // Coming back to the box puts the focus in field 0 with its text selected.
  SetActiveWindow(Window());
  // Activating the other window first makes this a real change of activation, which is what moves
  // the focus and selects the text.
  SetActiveWindow(InputBox.window);
  PumpWorkerMessages();
  EXPECT_EQ(GetFocus(), InputBox.field[0]);
  Type(u"12");
  PumpWorkerMessages();
  EXPECT_EQ(TextOf(InputBox.field[0]), u"12") << "typing replaced the selected value";
  EXPECT_EQ(GUV_GetInputBoxInt(0), 0) << "still in the field";
  Type(u"\t");
  PumpWorkerMessages();
  EXPECT_EQ(GUV_GetInputBoxInt(0), 12) << "Tab left the field";
  EXPECT_EQ(GetFocus(), InputBox.field[1]);
  Type(u"3.5");
  PumpWorkerMessages();
  EXPECT_EQ(GUV_GetInputBoxDouble(1), 0.0);
  // Enter commits without a change of focus, so the last field needs no Tab to be read.
  Type(u"\r");
  PumpWorkerMessages();
  EXPECT_EQ(GUV_GetInputBoxDouble(1), 3.5) << "Enter commits the focused field";
}

TEST_F(InputBoxTest, ValuesAsTheProgramSetsAndReadsThem) {
  GUV_OpenInputBox(100, 50, 2);
  GUV_SetInputBoxDouble(0, 9.9383);
  EXPECT_EQ(TextOf(InputBox.field[0]), u"9.9383");
  EXPECT_DOUBLE_EQ(GUV_GetInputBoxDouble(0), 9.9383);
  GUV_SetInputBoxInt(1, -42);
  EXPECT_EQ(TextOf(InputBox.field[1]), u"-42");
  EXPECT_EQ(GUV_GetInputBoxInt(1), -42);
  // The value is kept as text of ten significant digits, so the digits after 1.234567891 are lost,
  // while 9.9383 above is short enough to come back equal.
  GUV_SetInputBoxDouble(1, -1.2345678912345e-300);
  EXPECT_STREQ(InputBox.text[1], "-1.234567891e-300");
  // Writing the text directly goes round the field and shows that the numeric reads convert this
  // buffer at each call.
  std::snprintf(InputBox.text[1], kInputBoxTextBytes, "12abc");
  EXPECT_EQ(GUV_GetInputBoxInt(1), 12) << "atoi's reading";
  std::snprintf(InputBox.text[1], kInputBoxTextBytes, "abc");
  EXPECT_EQ(GUV_GetInputBoxDouble(1), 0.0);
  // With two items the valid indices are 0 and 1. The others are accepted by the setters without
  // effect here and read as 0.
  for (int index : {-1, 2, INT_MAX}) {
    GUV_SetInputBoxInt(index, 5);
    GUV_SetInputBoxTitle(index, "x");
    EXPECT_EQ(GUV_GetInputBoxInt(index), 0);
  }
}

// The text as typed, which the numeric reads convert: whole, cut at a whole character to the
// caller's buffer, and empty where there is no item.
TEST_F(InputBoxTest, TheTextAsTypedIsReadIntoTheCallersBuffer) {
  GUV_OpenInputBox(100, 50, 2);
  std::snprintf(InputBox.text[0], kInputBoxTextBytes, "9,94");
  std::snprintf(InputBox.text[1], kInputBoxTextBytes, "a%s", Ansi(u"あ").c_str());
  struct Case {
    int index;
    int size;
    int result;
    std::string read;
  };
  // The size includes the terminator, so 3 bytes hold "9,". The Japanese character takes two
  // bytes: with "a" and the terminator it needs 4, and at 3 its first half is dropped instead of
  // being left dangling.
  const Case cases[] = {{0, 256, 0, "9,94"}, {0, 3, 0, "9,"}, {1, 4, 0, "a" + Ansi(u"あ")},
                        {1, 3, 0, "a"},      {1, 1, 0, ""},   {2, 256, 1, ""},
                        {-1, 256, 1, ""}};
  for (const Case& c : cases) {
    char buffer[256];
    // The filler makes an empty result prove that a terminator was written.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(GUV_GetInputBoxText(c.index, buffer, c.size), c.result) << "item " << c.index;
    EXPECT_EQ(std::string(buffer), c.read) << "item " << c.index << " into " << c.size;
  }
  char untouched[2] = {'x', '\0'};
  // A size of 0 or a null buffer leaves no room even for a terminator, yet the item exists, so the
  // result is still 0.
  EXPECT_EQ(GUV_GetInputBoxText(0, untouched, 0), 0);
  EXPECT_EQ(GUV_GetInputBoxText(0, nullptr, 8), 0);
  EXPECT_STREQ(untouched, "x");
  GUV_CloseInputBox();
  char closed[8] = "x";
  EXPECT_EQ(GUV_GetInputBoxText(0, closed, 8), 1) << "a closed box is told apart";
  EXPECT_STREQ(closed, "") << "a closed box reads empty";
}

TEST_F(InputBoxTest, ATitleTooLongIsCutAtAWholeCharacter) {
  GUV_OpenInputBox(100, 50, 1);
  std::string title;
  for (int i = 0; i < 200; ++i) title += Ansi(u"あ");
  GUV_SetInputBoxTitle(0, title.c_str());
  const std::u16string shown = TextOf(InputBox.label[0]);
  EXPECT_GT(shown.size(), 100u);
  // A character cut in half would show up as something other than the repeated one.
  EXPECT_EQ(shown.find_first_not_of(u'あ'), std::u16string::npos);
  GUV_SetInputBoxTitle(0, nullptr);
  EXPECT_EQ(TextOf(InputBox.label[0]), u"");
}

// A frame drag: the left edges widen the labels, the others the fields; the height stays.
TEST_F(InputBoxTest, DraggingTheFrameWidensOneColumn) {
  GUV_OpenInputBox(300, 200, 2);
  PumpWorkerMessages();
  // The widths add up over the drags, starting from 80 and 70. Pulling the left edge 30 outwards
  // gives labels of 110, and pulling the bottom left corner 10 inwards brings them back to 100;
  // the vertical part of a drag changes nothing.
  const struct {
    int edge;
    int dx, dy;
    int labels, fields;
  } drags[] = {
      {WMSZ_LEFT, -30, 0, 110, 70},
      {WMSZ_RIGHT, 20, 0, 110, 90},
      {WMSZ_BOTTOM, 0, 40, 110, 90},
      {WMSZ_BOTTOMLEFT, 10, 40, 100, 90},
  };
  const int height = ClientSize().cy;
  for (const auto& d : drags) {
    // Read again for each drag, because the one before moved an edge.
    RECT outer;
    GetWindowRect(InputBox.window, &outer);
    const bool left = d.edge == WMSZ_LEFT || d.edge == WMSZ_BOTTOMLEFT;
    // The grab point lies just inside the edge, as right and bottom are exclusive. For a plain
    // bottom drag, x is 60 in from the left, clear of the corner.
    const int x = left ? outer.left + 1 : d.edge == WMSZ_RIGHT ? outer.right - 2 : outer.left + 60;
    const int y = d.edge == WMSZ_LEFT || d.edge == WMSZ_RIGHT ? outer.top + 40 : outer.bottom - 2;
    input::PointerMoved(x, y);
    input::ButtonChanged(input::Button::kLeft, true, x, y);
    input::PointerMoved(x + d.dx, y + d.dy);
    input::ButtonChanged(input::Button::kLeft, false, x + d.dx, y + d.dy);
    PumpWorkerMessages();
    EXPECT_EQ(InputBox.labelWidth, d.labels) << "edge " << d.edge;
    EXPECT_EQ(InputBox.fieldWidth, d.fields) << "edge " << d.edge;
    EXPECT_EQ(ClientSize().cy, height) << "edge " << d.edge;
    EXPECT_EQ(ChildRect(InputBox.field[1]).left, d.labels + 8);
  }
}

TEST_F(InputBoxTest, ResizingByTheProgramLaysTheBoxOut) {
  GUV_OpenInputBox(100, 50, 2);
  GUV_ResizeInputBox(50, 120);
  EXPECT_EQ(ClientSize().cx, 50 + 120 + 12);
  EXPECT_EQ(InputBox.labelWidth, 50);
  EXPECT_EQ(InputBox.fieldWidth, 120);
  // The field starts at 50 + 8 = 58 and ends 120 further on.
  EXPECT_EQ(ChildRect(InputBox.field[1]), (RECT{58, 32, 178, 56}));
  GUV_CloseInputBox();
  GUV_OpenInputBox(100, 50, 1);
  EXPECT_EQ(ClientSize().cx, 50 + 120 + 12) << "the widths live on for the next box";
}

TEST_F(InputBoxTest, RetitlingReadsALineInTheTextWindow) {
  GUV_OpenInputBox(100, 50, 2);
  // RenameInputBoxItem does not return until a line has been entered, so the typing has to come
  // from another thread.
  std::thread typist = TypeDuringInput([] { Type(u"Speed\r"); });
  RenameInputBoxItem(1);
  // The thread must be joined before typist is assigned again below; assigning over a running
  // std::thread terminates the program.
  typist.join();
  EXPECT_EQ(InputBoxTest::TextOf(InputBox.label[1]), u"Speed");
  // Below the last item: an empty title is shown and the typed line goes nowhere.
  typist = TypeDuringInput([] { Type(u"Lost\r"); });
  RenameInputBoxItem(2);
  typist.join();
  EXPECT_EQ(InputBoxTest::TextOf(InputBox.label[0]), u"Item 0");
  EXPECT_EQ(InputBoxTest::TextOf(InputBox.label[1]), u"Speed");
}

TEST_F(InputBoxTest, AClosedBoxReadsZero) {
  GUV_OpenInputBox(100, 50, 2);
  GUV_SetInputBoxInt(0, 7);
  // SendMessage returns after the message is handled, so the closed state can be checked without
  // pumping.
  SendMessage(InputBox.window, WM_CLOSE, 0, 0);
  EXPECT_EQ(InputBox.window, nullptr);
  EXPECT_EQ(InputBox.count, 2) << "the count outlives the box";
  EXPECT_EQ(GUV_GetInputBoxInt(0), 0);
  EXPECT_EQ(GUV_GetInputBoxDouble(0), 0.0);
  // Setting and closing with no box open have nothing to act on, and the test needs them just to
  // return.
  GUV_SetInputBoxInt(0, 3);
  GUV_CloseInputBox();
}

TEST_F(InputBoxTest, AbsurdPlacementKeepsAUsableWindow) {
  // The position is as extreme as an int allows, and the client size must still be the ordinary
  // one for five items, 162 x 142.
  GUV_OpenInputBox(INT_MAX, INT_MIN + 1, 5);
  ASSERT_TRUE(InputBox.window);
  EXPECT_EQ(ClientSize().cx, 80 + 70 + 12);
  EXPECT_EQ(ClientSize().cy, 28 * 5 + 2);
}

}  // namespace
