// The dialog keys of a window holding controls: Tab and Shift+Tab among the tab stops in the
// order they were made, Enter and Escape as commands, and no key character left for a field.
#include <gtest/gtest.h>

#include <vector>

#include "control_window.h"
#include "platform/controls/controls.h"
#include "platform/window/input.h"

namespace platform {
namespace {

using testing::Command;

class DialogKeys : public testing::ControlWindow {
 protected:
  void SetUp() override {
    ControlWindow::SetUp();
    // The order of creation is the tab order under test. The label between the fields lacks
    // WS_TABSTOP and must be skipped.
    first_ = MakeEdit(ES_AUTOHSCROLL, 101);
    MakeLabel(u"no stop");
    second_ = MakeEdit(ES_AUTOHSCROLL, 102);
    button_ = MakeButton(u"Go", 3000);
    SetWindowText(second_, u"typed");
    SetFocus(first_);
    PumpDialog();
  }
  // Sends one dialog key with the character it would type, holding Shift around it if asked. Any
  // key but Tab and Return gets the escape character, so this suits just those three.
  void Press(int vk, bool shift = false) {
    if (shift) input::KeyChanged(VK_SHIFT, true);
    const char16_t unit = vk == VK_TAB ? u'\t' : vk == VK_RETURN ? u'\r' : u'\x1b';
    input::KeyChanged(vk, true, std::u16string(1, unit));
    input::KeyChanged(vk, false);
    if (shift) input::KeyChanged(VK_SHIFT, false);
    PumpDialog();
  }
  // Leaves out focus and text changes, which setup and moving the focus cause by themselves.
  std::vector<Command> Notices() const {
    std::vector<Command> notices;
    for (const Command& c : Commands())
      if (c.code != EN_SETFOCUS && c.code != EN_KILLFOCUS && c.code != EN_CHANGE)
        notices.push_back(c);
    return notices;
  }
  HWND first_ = nullptr, second_ = nullptr, button_ = nullptr;
};

TEST_F(DialogKeys, TabWalksTheStopsInCreationOrderAndBack) {
  // Three stops and four presses: the third wraps from the button to the first field, and the
  // fourth shows that the walk goes on from there.
  const HWND forward[] = {second_, button_, first_, second_};
  for (HWND expected : forward) {
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), expected);
  }
  Press(VK_TAB, true);
  EXPECT_EQ(GetFocus(), first_);
  Press(VK_TAB, true);
  EXPECT_EQ(GetFocus(), button_) << "Shift+Tab from the first stop goes to the last";
  EXPECT_EQ(TextOf(first_), u"") << "no tab character reaches a field";
}

TEST_F(DialogKeys, AFieldReachedByTabHasItsWholeTextSelected) {
  Press(VK_TAB);
  // Starting at 9 shows that the control wrote both values. The selection must run from 0 to 5,
  // the length of "typed".
  DWORD from = 9, to = 9;
  SendMessage(second_, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  EXPECT_EQ(from, 0u);
  EXPECT_EQ(to, 5u);
}

TEST_F(DialogKeys, EnterAndEscapeBecomeCommands) {
  Press(VK_RETURN);
  SetFocus(button_);
  Press(VK_RETURN);
  Press(VK_ESCAPE);
  // Enter in a field becomes IDOK and Escape IDCANCEL, both without a control, whereas Enter on
  // the focused button clicks that button.
  const std::vector<Command> expected = {
      {IDOK, 0, nullptr}, {3000, BN_CLICKED, button_}, {IDCANCEL, 0, nullptr}};
  EXPECT_EQ(Notices(), expected);
  EXPECT_EQ(TextOf(first_), u"");
}

TEST_F(DialogKeys, OtherWindowsMessagesAreLeftToTheCaller) {
  // A separate top-level window, not a child of the test's, so even a Tab key meant for it must be
  // refused.
  HWND other = CreateWindowEx(0, u"STATIC", u"elsewhere", WS_VISIBLE | WS_POPUP, 0, 0, 10, 10,
                              nullptr, nullptr, nullptr, nullptr);
  MSG msg;
  msg.hwnd = other;
  msg.message = WM_KEYDOWN;
  msg.wParam = VK_TAB;
  EXPECT_FALSE(IsDialogMessage(window_, &msg));
  EXPECT_FALSE(IsDialogMessage(nullptr, &msg));
  // TearDown destroys just the fixture's own window, so this one goes here.
  DestroyWindow(other);
}

}  // namespace
}  // namespace platform
