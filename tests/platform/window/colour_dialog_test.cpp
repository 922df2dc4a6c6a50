// The colour chooser: the colour it starts from, the swatches, the typed fields (held to
// 0..255), the custom colours it writes, and OK against Cancel.
#include <gtest/gtest.h>

#include <future>
#include <string>

#include "platform/controls/controls.h"
#include "platform/dialog/colour_dialog.h"
#include "platform/window/input.h"
#include "platform/window/inspect.h"
#include "tests/support/eventually.h"
#include "window_thread.h"

namespace platform {
namespace {

using testing::Settle;
using testing::WindowThread;

struct Chosen {
  BOOL ok = FALSE;
  COLORREF colour = 0;
};

// Open leaves the chooser running modally on the window thread while the test thread feeds it
// input. A test has to close the dialog before it calls get() on the future, or get() blocks.
class ColourDialog : public ::testing::Test {
 protected:
  // Opens the chooser on the window thread, starting from `initial`, and waits until it shows.
  std::future<Chosen> Open(COLORREF initial) {
    // Run hands back the lambda's value, which exists only once the chooser has closed, so it
    // needs a thread of its own. A deferred task would not start until get().
    auto result = std::async(std::launch::async, [this, initial] {
      return thread_.Run([this, initial] {
        CHOOSECOLOR cc;
        cc.rgbResult = initial;
        cc.lpCustColors = custom_;
        cc.Flags = CC_RGBINIT | CC_FULLOPEN;
        const BOOL ok = ChooseColor(&cc);
        return Chosen{ok, cc.rgbResult};
      });
    });
    // The condition also stores the window in dialog_, which Client and Control rely on.
    EXPECT_TRUE(Eventually([&] { return (dialog_ = Front()) != nullptr; }))
        << "no colour dialog came up";
    Settle();
    return result;
  }
  static HWND Front() {
    for (const auto& w : inspect::TopLevelWindows()) {
      if (w.visible && w.className == kColourDialogClass) return w.hwnd;
    }
    return nullptr;
  }
  // Screen point of the dialog's client point (x, y).
  POINT Client(int x, int y) const {
    // The client rectangle is in screen coordinates, as the input calls expect, so an offset is
    // simply added.
    inspect::WindowInfo info;
    inspect::Describe(dialog_, &info);
    return {info.client.left + x, info.client.top + y};
  }
  // An unknown id gives an empty rectangle, whose centre is the screen's (0, 0).
  RECT Control(int id) const {
    for (const auto& c : inspect::Children(dialog_)) {
      if (c.id == id) return c.rect;
    }
    return {};
  }
  static void Click(POINT at) {
    input::PointerMoved(at.x, at.y);
    input::ButtonChanged(input::Button::kLeft, true, at.x, at.y);
    input::ButtonChanged(input::Button::kLeft, false, at.x, at.y);
    Settle();
  }
  static POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  // The text goes with the press alone; the release carries none.
  static void Key(int vk, const std::u16string& text = {}) {
    input::KeyChanged(vk, true, text);
    input::KeyChanged(vk, false);
    Settle();
  }
  // Replaces a field's three-digit-at-most value with `text`.
  void Retype(int id, const std::u16string& text) {
    // The click gives the field the focus, End puts the caret behind the last digit, and three
    // backspaces empty it. Surplus ones on a shorter value must do nothing.
    Click(Centre(Control(id)));
    Key(VK_END);
    for (int i = 0; i < 3; ++i) Key(VK_BACK, u"\b");
    // Digit keys have the codes 0x30 to 0x39, so '3' becomes 0x33. Anything but digits would give
    // a wrong key.
    for (char16_t c : text) Key(0x30 + (c - u'0'), std::u16string(1, c));
  }

  WindowThread thread_;
  COLORREF custom_[16] = {};
  HWND dialog_ = nullptr;
};

TEST_F(ColourDialog, OkGivesTheColourItStartedFrom) {
  auto result = Open(RGB(0x12, 0x34, 0x56));
  Key(VK_RETURN);
  const Chosen chosen = result.get();
  EXPECT_TRUE(chosen.ok);
  EXPECT_EQ(chosen.colour, RGB(0x12, 0x34, 0x56));
}

TEST_F(ColourDialog, CancelLeavesTheColourAlone) {
  auto result = Open(RGB(1, 2, 3));
  // The click gives Cancel a changed colour to discard.
  Click(Client(12, 12));  // the first basic swatch
  Key(VK_ESCAPE);
  const Chosen chosen = result.get();
  EXPECT_FALSE(chosen.ok);
  EXPECT_EQ(chosen.colour, RGB(1, 2, 3));
}

TEST_F(ColourDialog, ABasicSwatchThenOk) {
  auto result = Open(RGB(1, 2, 3));
  // y is 36, one row of 24 pixels below the swatch at y = 12.
  Click(Client(12, 10 + 24 + 2));  // second row, first column: pure red
  Click(Centre(Control(IDOK)));
  EXPECT_EQ(result.get().colour, RGB(255, 0, 0));
}

TEST_F(ColourDialog, TypedFieldsAreHeldToTheirRange) {
  auto result = Open(RGB(0, 0, 0));
  // 300 is held to 255, while 18 and 52 are in range and pass unchanged.
  Retype(kColourRedId, u"300");
  Retype(kColourGreenId, u"18");
  Retype(kColourBlueId, u"52");
  Click(Centre(Control(IDOK)));
  EXPECT_EQ(result.get().colour, RGB(255, 18, 52));
}

TEST_F(ColourDialog, AddToCustomColoursWritesTheCallersTable) {
  auto result = Open(RGB(9, 8, 7));
  Click(Centre(Control(kColourAddCustomId)));
  Click(Centre(Control(kColourAddCustomId)));
  // Cancel discards the chosen colour but not the table entries, which the presses have already
  // written.
  Key(VK_ESCAPE);
  // The window thread writes custom_, so it is read only after the dialog has ended.
  result.get();
  EXPECT_EQ(custom_[0], RGB(9, 8, 7));
  EXPECT_EQ(custom_[1], RGB(9, 8, 7)) << "each press moves on to the next custom colour";
  EXPECT_EQ(custom_[2], 0u);
}

}  // namespace
}  // namespace platform
