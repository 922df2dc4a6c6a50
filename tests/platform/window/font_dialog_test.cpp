// The font chooser: what it starts from, how a person picks a face, style, size and effects,
// and that Cancel leaves the description alone.
#include <gtest/gtest.h>

#include <future>
#include <string>

#include "platform/controls/controls.h"
#include "platform/dialog/font_dialog.h"
#include "platform/virtual_keys.h"
#include "platform/window/input.h"
#include "platform/window/inspect.h"
#include "tests/support/eventually.h"
#include "window_thread.h"

namespace platform {
namespace {

using testing::Settle;
using testing::WindowThread;

// Drives the font chooser with simulated pointer and keyboard input, then checks what it shows and
// what ChooseFont hands back. Show runs the modal call on the fixture's window thread and returns
// a future, which leaves the test thread free to click and type. Shown lets pending input settle
// before it reads the dialog. A test has to close the dialog with OK or Cancel before
// result.get(), since the Outcome arrives only when ChooseFont returns.
struct Outcome {
  BOOL chosen = FALSE;
  LOGFONT font;
  INT pointSize = 0;
};

class FontDialogTest : public ::testing::Test {
 protected:
  // The desktop's Japanese gothic at a 16-pixel cell, italic, as the image text starts.
  static LOGFONT Start() {
    LOGFONT lf;
    lf.lfHeight = 16;
    lf.lfWidth = 8;
    lf.lfItalic = 1;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    const std::u16string face = u"ＭＳ ゴシック";
    std::copy(face.begin(), face.end(), lf.lfFaceName);
    return lf;
  }

  // ChooseFont blocks until the dialog closes and Run waits for its lambda, so a second thread
  // does the waiting. A future from std::async also blocks in its destructor, so a test that
  // leaves with the dialog open hangs there.
  std::future<Outcome> Show() {
    auto result = std::async(std::launch::async, [this] {
      return thread_.Run([] {
        Outcome o;
        o.font = Start();
        CHOOSEFONT cf;
        cf.lStructSize = 60;
        cf.lpLogFont = &o.font;
        cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_SCRIPTSONLY;
        cf.nFontType = SCREEN_FONTTYPE;
        o.chosen = ChooseFont(&cf);
        o.pointSize = cf.iPointSize;
        return o;
      });
    });
    EXPECT_TRUE(Eventually([] { return Dialog() != nullptr; })) << "no font dialog came up";
    Settle();
    return result;
  }

  // Looks the dialog up afresh on each call, so no test keeps a stale handle; null means that no
  // visible font dialog exists.
  static HWND Dialog() {
    for (const inspect::WindowInfo& w : inspect::TopLevelWindows())
      if (w.visible && w.className == kFontDialogClass) return w.hwnd;
    return nullptr;
  }
  static FontDialogShown Shown() {
    Settle();
    FontDialogShown shown;
    EXPECT_TRUE(ShownByFontDialog(Dialog(), &shown));
    return shown;
  }
  // The click helpers use this rectangle as pointer coordinates. An unknown id records a failure
  // without ending the test, and the empty rectangle sends the click near the screen's top left
  // corner.
  static RECT Area(int id) {
    for (const inspect::WindowInfo& c : inspect::Children(Dialog()))
      if (c.id == id) return c.client;
    ADD_FAILURE() << "no control " << id;
    return {};
  }
  static void Click(POINT p) {
    input::PointerMoved(p.x, p.y);
    input::ButtonChanged(input::Button::kLeft, true, p.x, p.y);
    input::ButtonChanged(input::Button::kLeft, false, p.x, p.y);
    Settle();
  }
  static void ClickControl(int id) {
    const RECT r = Area(id);
    Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  // Rows are 16 pixels high from the top of the list's client area.
  static void ClickRow(int id, int row) {
    const RECT r = Area(id);
    // The extra 8 aims at the middle of the row: row 2 is clicked 40 pixels below the list's top.
    Click({r.left + 20, r.top + row * 16 + 8});
  }
  // Replaces a field's text as a person would: a click, Ctrl+A, the new text.
  static void Fill(int id, const std::u16string& text) {
    ClickControl(id);
    input::KeyChanged(VK_CONTROL, true);
    input::KeyChanged('A', true);
    input::KeyChanged('A', false);
    // Ctrl goes up before the text is typed, so the characters are not taken as Ctrl combinations.
    input::KeyChanged(VK_CONTROL, false);
    for (char16_t unit : text) {
      input::KeyChanged(0, true, std::u16string(1, unit));
      input::KeyChanged(0, false);
    }
    Settle();
  }

  WindowThread thread_;
};

TEST_F(FontDialogTest, StartsFromTheDescription) {
  auto result = Show();
  const FontDialogShown shown = Shown();
  EXPECT_EQ(shown.face, u"ＭＳ ゴシック");
  EXPECT_EQ(shown.style, u"Italic");
  EXPECT_EQ(shown.size, u"12");  // 16 pixels at 96 per inch
  EXPECT_FALSE(shown.underline);
  EXPECT_FALSE(shown.strikeOut);
  ClickControl(IDCANCEL);
  EXPECT_FALSE(result.get().chosen);
}

TEST_F(FontDialogTest, CancelLeavesTheDescriptionAlone) {
  auto result = Show();
  Fill(kFontDialogFaceId, u"DejaVu Sans");
  ClickRow(kFontDialogStyleListId, 2);
  ClickControl(IDCANCEL);
  const Outcome o = result.get();
  EXPECT_FALSE(o.chosen);
  EXPECT_EQ(std::u16string(o.font.lfFaceName), u"ＭＳ ゴシック");
  EXPECT_EQ(o.font.lfHeight, 16);
  EXPECT_EQ(o.font.lfItalic, 1);
}

TEST_F(FontDialogTest, OkWritesFaceStyleSizeAndEffects) {
  auto result = Show();
  Fill(kFontDialogFaceId, u"DejaVu Serif");
  // Row 2 is Bold, which also replaces the italic of the starting description.
  ClickRow(kFontDialogStyleListId, 2);
  Fill(kFontDialogSizeId, u"24");
  ClickControl(kFontDialogUnderlineId);
  ClickControl(kFontDialogStrikeOutId);
  // The second click undoes the first, so strike-out must come back unset while underline stays
  // set.
  ClickControl(kFontDialogStrikeOutId);
  const FontDialogShown shown = Shown();
  EXPECT_EQ(shown.face, u"DejaVu Serif");
  EXPECT_EQ(shown.style, u"Bold");
  EXPECT_EQ(shown.size, u"24");
  EXPECT_TRUE(shown.underline);
  EXPECT_FALSE(shown.strikeOut);
  ClickControl(IDOK);
  const Outcome o = result.get();
  EXPECT_TRUE(o.chosen);
  EXPECT_EQ(std::u16string(o.font.lfFaceName), u"DejaVu Serif");
  EXPECT_EQ(o.font.lfWeight, FW_BOLD);
  EXPECT_EQ(o.font.lfItalic, 0);
  EXPECT_EQ(o.font.lfUnderline, 1);
  EXPECT_EQ(o.font.lfStrikeOut, 0);
  // 24 points at 96 per inch are 24 * 96 / 72 = 32 pixels; the negative sign marks a character
  // height, not the cell height the test started with. iPointSize counts tenths of a point, hence
  // 240 below.
  EXPECT_EQ(o.font.lfHeight, -32);
  EXPECT_EQ(o.pointSize, 240);
  // What the chooser does not offer carries over.
  EXPECT_EQ(o.font.lfOutPrecision, OUT_TT_ONLY_PRECIS);
  EXPECT_EQ(o.font.lfCharSet, DEFAULT_CHARSET);
}

// The list starts scrolled to the face described; Home goes to its first row.
TEST_F(FontDialogTest, AFaceChosenInTheListFillsTheField) {
  auto result = Show();
  ClickRow(kFontDialogFaceListId, 0);
  input::KeyChanged(VK_HOME, true);
  input::KeyChanged(VK_HOME, false);
  const std::u16string first = Shown().face;
  EXPECT_FALSE(first.empty());
  EXPECT_NE(first, u"ＭＳ ゴシック");
  ClickControl(IDOK);
  EXPECT_EQ(std::u16string(result.get().font.lfFaceName), first);
}

}  // namespace
}  // namespace platform
