// The one-line EDIT control as a person uses it: keys, clicks and drags, the clipboard, the
// notifications its parent relies on, and scrolling when the text outgrows the field.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "control_window.h"
#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/global_memory.h"
#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/system/system.h"
#include "platform/window/input.h"
#include "platform/window/inspect.h"

namespace platform {
namespace {

using testing::Command;
using testing::ControlWindow;

// A step a person takes: a key (with Shift or Ctrl held) or typed text.
struct Step {
  // Non-empty text makes the step typing, and the other fields are then ignored.
  int vk = 0;
  bool shift = false;
  bool ctrl = false;
  std::u16string text;
};
Step Key(int vk) {
  return {vk, false, false, {}};
}
Step Shifted(int vk) {
  return {vk, true, false, {}};
}
Step Ctrl(int vk) {
  return {vk, false, true, {}};
}
Step Typed(std::u16string text) {
  return {0, false, false, std::move(text)};
}

// Feeds the step to the input path but does not deliver it: the caller pumps afterwards, and may
// take several steps first, since they keep their order.
void Take(const Step& step) {
  if (!step.text.empty()) {
    testing::TypeText(step.text);
    return;
  }
  // Shift wins if both flags are set; the helpers above set at most one.
  const int modifier = step.shift ? VK_SHIFT : step.ctrl ? VK_CONTROL : 0;
  // The modifier goes down before the key and comes up after it, as on a keyboard. Left down, it
  // would turn the next step's plain key into a shifted or control one.
  if (modifier) input::KeyChanged(modifier, true);
  // Backspace is the one key here that also carries a character; the others pass no text.
  input::KeyChanged(step.vk, true, step.vk == VK_BACK ? u"\b" : u"");
  input::KeyChanged(step.vk, false);
  if (modifier) input::KeyChanged(modifier, false);
}

// Offsets in UTF-16 units, the lower one first. Equal ends mean a bare caret with nothing
// selected.
struct Selection {
  DWORD from, to;
  bool operator==(const Selection&) const = default;
};

Selection SelectionOf(HWND edit) {
  Selection s{};
  // EM_GETSEL writes both ends through the pointers as full DWORDs, so the packed return value is
  // not needed.
  SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s.from), reinterpret_cast<LPARAM>(&s.to));
  return s;
}

struct EditingCase {
  const char* name;
  std::u16string text;
  std::vector<Step> steps;
  std::u16string expected;
  Selection selection;
};

class EditField : public ControlWindow {};

TEST_F(EditField, EditingKeys) {
  // Offsets count UTF-16 units, but keys go by characters. In the surrogate case the text is four
  // units long: End puts the caret at 4, Left at 3, and Backspace removes both units of the pair,
  // leaving "ab" with the caret at 1. In the "left side" case the selection is 1 to 3, and Left
  // drops it at 1 instead of stepping from 3 to 2.
  const EditingCase cases[] = {
      {"typing appends at the caret", u"ab", {Key(VK_END), Typed(u"cd")}, u"abcd", {4, 4}},
      {"backspace", u"abc", {Key(VK_END), Key(VK_BACK)}, u"ab", {2, 2}},
      {"delete after home", u"abc", {Key(VK_HOME), Key(VK_DELETE)}, u"bc", {0, 0}},
      {"typing replaces a shift selection",
       u"abcd",
       {Key(VK_END), Shifted(VK_LEFT), Shifted(VK_LEFT), Typed(u"Z")},
       u"abZ",
       {3, 3}},
      {"shift+home selects to the start",
       u"abcd",
       {Key(VK_END), Shifted(VK_HOME)},
       u"abcd",
       {0, 4}},
      {"left ends a selection at its left side",
       u"abcd",
       {Key(VK_HOME), Key(VK_RIGHT), Shifted(VK_RIGHT), Shifted(VK_RIGHT), Key(VK_LEFT)},
       u"abcd",
       {1, 1}},
      {"right ends a selection at its right side",
       u"abcd",
       {Key(VK_END), Shifted(VK_LEFT), Shifted(VK_LEFT), Key(VK_RIGHT)},
       u"abcd",
       {4, 4}},
      {"a wide character is one character",
       u"日本語",
       {Key(VK_END), Key(VK_LEFT), Key(VK_BACK)},
       u"日語",
       {1, 1}},
      {"a surrogate pair is one character",
       u"a😀b",
       {Key(VK_END), Key(VK_LEFT), Key(VK_BACK)},
       u"ab",
       {1, 1}},
      {"ctrl+a then typing replaces everything", u"hello", {Ctrl('A'), Typed(u"q")}, u"q", {1, 1}},
      {"backspace deletes the selection only",
       u"hello",
       {Key(VK_END), Shifted(VK_LEFT), Shifted(VK_LEFT), Key(VK_BACK)},
       u"hel",
       {3, 3}},
      {"control characters are not typed", u"x", {Key(VK_END), Typed(u"\t\x1b")}, u"x", {1, 1}},
  };
  for (const EditingCase& c : cases) {
    // A fresh field for each case, destroyed at its end, so no selection or caret carries over.
    HWND edit = MakeEdit(ES_AUTOHSCROLL);
    // Setting the text leaves the caret in front, which is why the cases begin with Home, End or
    // Ctrl+A.
    SetWindowText(edit, c.text.c_str());
    SetFocus(edit);
    Pump();
    for (const Step& step : c.steps) {
      Take(step);
      Pump();
    }
    EXPECT_EQ(TextOf(edit), c.expected) << c.name;
    EXPECT_EQ(SelectionOf(edit), c.selection) << c.name;
    DestroyWindow(edit);
  }
}

TEST_F(EditField, CutCopyAndPasteCarryTheClipboardsText) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  SetWindowText(edit, u"hello");
  SetFocus(edit);
  // Both shortcuts are queued before one pump, so the cut relies on the select-all being handled
  // first.
  Take(Ctrl('A'));
  Take(Ctrl('X'));
  Pump();
  EXPECT_EQ(TextOf(edit), u"");
  // The first paste leaves the caret behind what it inserted; the second therefore appends instead
  // of replacing.
  Take(Ctrl('V'));
  Take(Ctrl('V'));
  Pump();
  EXPECT_EQ(TextOf(edit), u"hellohello");
  // Selects and copies just the "h". End then drops the selection, so the paste adds one letter at
  // the end.
  Take(Key(VK_HOME));
  Take(Shifted(VK_RIGHT));
  Take(Ctrl('C'));
  Take(Key(VK_END));
  Take(Ctrl('V'));
  Pump();
  EXPECT_EQ(TextOf(edit), u"hellohelloh") << "copy leaves the text as it was";

  testing::SetClipboardText(u"one\r\ntwo");
  // Selects everything, so that the paste replaces the old text and the field shows only what came
  // from the clipboard. Sent messages are handled before SendMessage returns, so no pump is
  // needed.
  SendMessage(edit, EM_SETSEL, 0, -1);
  SendMessage(edit, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(edit), u"one") << "a one-line field takes the first line";
}

TEST_F(EditField, SelectionMessages) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  SetWindowText(edit, u"abcdef");
  SendMessage(edit, EM_SETSEL, 0, -1);
  EXPECT_EQ(SelectionOf(edit), (Selection{0, 6}));
  // The ends arrive reversed and are reported in order, yet the caret stays at the second
  // argument, 2. The next message relies on that: with a start of -1 the selection collapses to 2,
  // not to 4.
  SendMessage(edit, EM_SETSEL, 4, 2);
  EXPECT_EQ(SelectionOf(edit), (Selection{2, 4}));
  SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(SelectionOf(edit), (Selection{2, 2})) << "-1 ends the selection at the caret";
  SendMessage(edit, EM_SETSEL, 1, 999);
  EXPECT_EQ(SelectionOf(edit), (Selection{1, 6})) << "beyond the text is its end";
  // Replaces the selection 1 to 6, that is "bcdef", and keeps the "a" in front of it.
  SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(u"Z"));
  EXPECT_EQ(TextOf(edit), u"aZ");
  SetWindowText(edit, u"new");
  EXPECT_EQ(SelectionOf(edit), (Selection{0, 0})) << "new text starts with the caret in front";
}

TEST_F(EditField, FocusIsReportedToTheParent) {
  HWND first = MakeEdit(ES_AUTOHSCROLL, 11);
  HWND second = MakeEdit(ES_AUTOHSCROLL, 12);
  SetFocus(first);
  SetFocus(second);
  // The order matters as much as the contents: the first field reports its loss before the second
  // reports its gain.
  const std::vector<Command> expected = {
      {11, EN_SETFOCUS, first}, {11, EN_KILLFOCUS, first}, {12, EN_SETFOCUS, second}};
  EXPECT_EQ(FocusCommands(), expected);
}

TEST_F(EditField, ClickPlacesTheCaretAndDragSelects) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  SetWindowText(edit, u"abcdefgh");
  const POINT origin = ClientOrigin(edit);
  // Eight pixels down is inside the 20-pixel field, on its single line.
  const int middle = origin.y + 8;
  // 110 pixels in is still within the 120-pixel field but to the right of the eight letters.
  Click(origin.x + 110, middle);
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(SelectionOf(edit), (Selection{8, 8})) << "past the text is its end";
  Click(origin.x, middle);
  EXPECT_EQ(SelectionOf(edit), (Selection{0, 0}));
  // A drag by hand: press at the left edge, move with the button held, release at the far right.
  // Click would release on the spot and leave a bare caret.
  input::ButtonChanged(input::Button::kLeft, true, origin.x, middle);
  input::PointerMoved(origin.x + 110, middle);
  input::ButtonChanged(input::Button::kLeft, false, origin.x + 110, middle);
  Pump();
  EXPECT_EQ(SelectionOf(edit), (Selection{0, 8}));
}

// Two clicks on one spot are a double click even when the focus moved on in between (Tab to
// the next field): the field takes it back, as the first click gave it.
TEST_F(EditField, ADoubleClickTakesTheFocusBack) {
  HWND first = MakeEdit(ES_AUTOHSCROLL, 11);
  HWND second = MakeEdit(ES_AUTOHSCROLL, 12);
  const POINT origin = ClientOrigin(first);
  // Both clicks use this very point; clicks far apart would be two single ones and leave the
  // double-click path untried.
  Click(origin.x + 4, origin.y + 8);
  ASSERT_EQ(GetFocus(), first);
  SetFocus(second);
  Click(origin.x + 4, origin.y + 8);
  EXPECT_EQ(GetFocus(), first);
}

// Wider than the field: with ES_AUTOHSCROLL the text scrolls and every character is kept;
// without it the field takes no more than it can show.
TEST_F(EditField, TextWiderThanTheField) {
  const std::u16string typed(200, u'w');
  HWND scrolling = MakeEdit(ES_AUTOHSCROLL);
  SetFocus(scrolling);
  testing::TypeText(typed);
  Pump();
  EXPECT_EQ(TextOf(scrolling), typed);
  HWND fixed = MakeEdit(0);
  SetFocus(fixed);
  testing::TypeText(typed);
  Pump();
  // Only bounds are checked, because the exact count depends on how wide the font draws a "w".
  const std::size_t kept = TextOf(fixed).size();
  EXPECT_GT(kept, 0u);
  EXPECT_LT(kept, typed.size());
}

// The column of the caret with the caret at `position`: where the focused field's pixels
// differ from the unfocused field's. Painted without pumping, so no blink hides it.
int CaretColumn(HWND edit, std::size_t position, const std::vector<std::uint32_t>& unfocused) {
  // `unfocused` must be a capture of the same parent window with the same text, taken before the
  // field had the focus; any other change on the window would count as caret. The result is a
  // column of that capture, or -1 if nothing differs.
  SetFocus(edit);
  // Equal ends give a caret without a selection, whose highlight would change many columns.
  SendMessage(edit, EM_SETSEL, position, static_cast<LPARAM>(position));
  UpdateWindow(edit);
  const inspect::Capture focused = inspect::CaptureWindow(GetParent(edit));
  int column = -1;
  for (std::size_t i = 0; i < unfocused.size(); ++i) {
    if (focused.pixels[i] == unfocused[i]) continue;
    // Pixels are stored row by row, so the remainder is the column: with a width of 300, pixel 637
    // lies in column 37.
    const int x = static_cast<int>(i % static_cast<std::size_t>(focused.width));
    EXPECT_TRUE(column < 0 || column == x) << "the caret is one column wide";
    column = x;
  }
  // Takes the caret away and repaints, so that the next call compares against a window that
  // matches `unfocused` again.
  SetFocus(nullptr);
  UpdateWindow(edit);
  return column;
}

// The width of the text in the given font, measured on a throwaway context. The context is deleted
// here, before the caller deletes the font, because an object still selected cannot be deleted.
int ExtentIn(HGDIOBJ font, const std::u16string& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size);
  DeleteDC(dc);
  return size.cx;
}

// Kanji that the field's font lacks are drawn from the Japanese face, and the caret, the
// measuring and the clicks go by that face's advances.
TEST_F(EditField, TheCaretStandsAfterKanjiWhereTheirGlyphsEnd) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  SetWindowText(edit, u"ab漢字cd");
  UpdateWindow(edit);
  // Has to be captured before the first CaretColumn call, which gives the field the focus.
  const std::vector<std::uint32_t> unfocused = inspect::CaptureWindow(window_).pixels;
  // The text is six units: 2 lies after "b", 3 after the first kanji, 4 after the second and 6 at
  // the end.
  const int afterB = CaretColumn(edit, 2, unfocused);
  const int afterKan = CaretColumn(edit, 3, unfocused);
  const int afterJi = CaretColumn(edit, 4, unfocused);
  const int atEnd = CaretColumn(edit, 6, unfocused);
  ASSERT_GE(afterB, 0) << "no caret drawn";
  // A negative height asks for a character height of 12 pixels rather than a cell height.
  HFONT gothic = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, u"IPAGothic");
  // Differences of columns cancel the field's position and inner margin, leaving the bare advance
  // of each glyph.
  EXPECT_EQ(afterKan - afterB, ExtentIn(gothic, u"漢"));
  EXPECT_EQ(afterJi - afterKan, ExtentIn(gothic, u"字"));
  EXPECT_EQ(atEnd - afterJi, ExtentIn(GetStockObject(DEFAULT_GUI_FONT), u"cd"));
  DeleteObject(gothic);
  RECT outer;
  GetWindowRect(window_, &outer);
  // The column counts from the left edge of the captured window, so the window's own left edge,
  // not the field's, turns it into a screen position.
  Click(outer.left + afterJi, ClientOrigin(edit).y + 8);
  DWORD from = 0, to = 0;
  SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  EXPECT_EQ(from, 4u) << "a click on the caret's column puts it after 字";
  EXPECT_EQ(to, 4u);
}

TEST_F(EditField, TheFocusedFieldShowsItsSelectionAndCaret) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  SetWindowText(edit, u"abc");
  UpdateWindow(edit);
  // A baseline of zero: nothing else in the field uses the highlight colour, so pixels found later
  // belong to the selection.
  EXPECT_EQ(CountColour(edit, GetSysColor(COLOR_HIGHLIGHT)), 0);
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 0, -1);
  UpdateWindow(edit);
  EXPECT_GT(CountColour(edit, GetSysColor(COLOR_HIGHLIGHT)), 0);
  SetFocus(nullptr);
  UpdateWindow(edit);
  EXPECT_EQ(CountColour(edit, GetSysColor(COLOR_HIGHLIGHT)), 0) << "hidden without the focus";
}

// The caret's own pixels: those of the text colour beyond what the field shows unfocused.
class BlinkingCaret : public ControlWindow {
 protected:
  // The base class creates the window first. The field is then painted without focus and its
  // text-coloured pixels counted, the figure CaretShown compares against.
  void SetUp() override {
    ControlWindow::SetUp();
    edit_ = MakeEdit(ES_AUTOHSCROLL);
    UpdateWindow(edit_);
    unfocused_ = TextPixels();
  }
  int TextPixels() const { return CountColour(edit_, GetSysColor(COLOR_WINDOWTEXT)); }
  // Paints without pumping, so that only the timer messages the test hands over count.
  bool CaretShown() {
    UpdateWindow(edit_);
    return TextPixels() > unfocused_;
  }
  // The field's next WM_TIMER as its thread's queue hands it over, dispatched; waits at most
  // a few seconds so that a timer that never comes fails the test instead of hanging it.
  bool DeliverTimer(MSG* msg) {
    UpdateWindow(edit_);
    const DWORD start = GetTickCount();
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 is 512
    // ms.
    while (GetTickCount() - start < 5000) {
      // The filter takes only this field's timer messages and leaves the rest queued.
      if (PeekMessage(msg, edit_, WM_TIMER, WM_TIMER, PM_REMOVE)) {
        DispatchMessage(msg);
        return true;
      }
      // Rests between looks instead of spinning, yet wakes often enough to notice the time limit.
      WaitMessageTimeout(50);
    }
    return false;
  }
  // Hands the field a timer message directly, so a blink needs no waiting.
  void Blink(WPARAM timer) { SendMessage(edit_, WM_TIMER, timer, 0); }

  HWND edit_ = nullptr;
  int unfocused_ = 0;
};

TEST_F(BlinkingCaret, ShowsAtOnceTogglesOnItsTimerAndWakesOnKeysAndClicks) {
  SetFocus(edit_);
  EXPECT_TRUE(CaretShown()) << "shown as soon as the field has the focus";
  MSG msg;
  ASSERT_TRUE(DeliverTimer(&msg)) << "the field sets a timer on its own window";
  // The message names the timer the field chose; Blink and the final KillTimer need that
  // identifier.
  const WPARAM timer = msg.wParam;
  EXPECT_FALSE(CaretShown()) << "the first timer message hides it";
  Blink(timer);
  EXPECT_TRUE(CaretShown()) << "the next shows it again";

  const POINT origin = ClientOrigin(edit_);
  const struct {
    const char* name;
    std::function<void()> act;
  } wakers[] = {
      {"a key that moves nothing",
       [&] {
         Take(Key(VK_END));
         Pump();
       }},
      {"a modifier alone",
       [&] {
         Take(Key(VK_SHIFT));
         Pump();
       }},
      {"a click", [&] { Click(origin.x + 60, origin.y + 8); }},
      {"new text", [&] { SetWindowText(edit_, u""); }},
  };
  for (const auto& w : wakers) {
    // Each round starts with the caret shown, by the toggle above or by the previous waker, so one
    // blink hides it and the action has something to bring back.
    Blink(timer);
    ASSERT_FALSE(CaretShown()) << w.name;
    w.act();
    EXPECT_TRUE(CaretShown()) << w.name << " shows the caret at once";
  }

  SetFocus(nullptr);
  EXPECT_FALSE(CaretShown()) << "hidden without the focus";
  Blink(timer);
  EXPECT_FALSE(CaretShown()) << "a late timer message does not bring it back";
  // KillTimer fails because the timer is already gone; success would mean the field had left it
  // running.
  EXPECT_FALSE(KillTimer(edit_, timer)) << "losing the focus stops the blinking";
}

}  // namespace
}  // namespace platform
