// Input under Xvfb: xdotool moves, clicks, turns the wheel, presses keys and types, and the
// calls must reach the backend's host as the window layer expects them.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window/window.h"
#include "tests/x11/recorded_input.h"
#include "tests/x11/x11_fixture.h"

namespace x11test {
namespace {

using Calls = std::vector<std::string>;

// How the recording host ends a call made on surface `n` (SurfaceId(n)) at (x, y) on the screen.
std::string On(int n, int x, int y) {
  return " on " + std::to_string(reinterpret_cast<std::uintptr_t>(SurfaceId(n))) + " at " +
         std::to_string(x) + " " + std::to_string(y);
}

class InputTest : public X11Test {
 protected:
  void SetUp() override {
    ForgetRecordedInput();
    X11Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const Picture picture = Picture::Pattern(400, 300, 1);
    SetSurfaceRole(SurfaceId(1), {.owner = nullptr, .dialog = false, .takesClose = true});
    backend_->CreateSurface(SurfaceId(1), platform::SurfaceKind::kTopLevel, {100, 100, 500, 400});
    backend_->ShowSurface(SurfaceId(1), true);
    const Window window = NewSurfaceWindow();
    ASSERT_TRUE(Eventually([&] { return Attributes(window).map_state == IsViewable; }));
    backend_->Present(SurfaceId(1), ViewOf(picture), {0, 0, 400, 300});
    backend_->RaiseSurface(SurfaceId(1));
    backend_->FocusSurface(SurfaceId(1));
    ASSERT_TRUE(RunXdotool("mousemove 150 120"));
    ASSERT_EQ(TakeRecordedInput(1), Calls{"move 50 20" + On(1, 150, 120)});
  }
};

TEST_F(InputTest, WindowManagerCloseArrivesAsARequest) {
  const Window window = SurfaceWindows().back();
  Atom* protocols = nullptr;
  int count = 0;
  ASSERT_TRUE(XGetWMProtocols(observer_, window, &protocols, &count));
  const Atom deleteWindow = XInternAtom(observer_, "WM_DELETE_WINDOW", False);
  EXPECT_TRUE(count == 1 && protocols[0] == deleteWindow);
  XFree(protocols);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(observer_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(deleteWindow);
  XSendEvent(observer_, window, False, NoEventMask, &e);
  XFlush(observer_);
  const auto id = reinterpret_cast<std::uintptr_t>(SurfaceId(1));
  EXPECT_EQ(TakeRecordedInput(1), Calls{"close " + std::to_string(id)});
}

TEST_F(InputTest, PointerMovesInTheSurfacesCoordinates) {
  ASSERT_TRUE(RunXdotool("mousemove 321 234"));
  EXPECT_EQ(TakeRecordedInput(1), Calls{"move 221 134" + On(1, 321, 234)});
}

TEST_F(InputTest, ButtonsPressAndRelease) {
  ASSERT_TRUE(RunXdotool("click 1 click 2 click 3"));
  EXPECT_EQ(
      TakeRecordedInput(6),
      (Calls{
          "button left down 50 20" + On(1, 150, 120), "button left up 50 20" + On(1, 150, 120),
          "button middle down 50 20" + On(1, 150, 120), "button middle up 50 20" + On(1, 150, 120),
          "button right down 50 20" + On(1, 150, 120), "button right up 50 20" + On(1, 150, 120)}));
}

TEST_F(InputTest, WheelTurnsOneNotchPerClick) {
  ASSERT_TRUE(RunXdotool("click 4 click 5"));
  EXPECT_EQ(TakeRecordedInput(2),
            (Calls{"wheel 120 50 20" + On(1, 150, 120), "wheel -120 50 20" + On(1, 150, 120)}));
}

TEST_F(InputTest, PointerOutsideTheSurfaceIsReportedWhileAButtonIsHeld) {
  ASSERT_TRUE(RunXdotool("mousedown 1 mousemove 40 30 mouseup 1"));
  EXPECT_EQ(TakeRecordedInput(3),
            (Calls{"button left down 50 20" + On(1, 150, 120), "move -60 -70" + On(1, 40, 30),
                   "button left up -60 -70" + On(1, 40, 30)}));
}

// A menu closes on a click anywhere outside it, the desktop included: while a popup is shown
// such clicks reach the host too, and once it is hidden they go to whoever is under them.
TEST_F(InputTest, ClicksOutsideTheProgramAreReportedWhileAPopupIsShown) {
  backend_->CreateSurface(SurfaceId(2), platform::SurfaceKind::kPopup, {150, 150, 250, 250});
  backend_->ShowSurface(SurfaceId(2), true);
  ASSERT_TRUE(Eventually([&] { return Attributes(NewSurfaceWindow()).map_state == IsViewable; }));
  ASSERT_TRUE(RunXdotool("mousemove 700 600 click 1"));
  EXPECT_EQ(TakeRecordedInput(3),
            (Calls{"move 550 450" + On(2, 700, 600), "button left down 550 450" + On(2, 700, 600),
                   "button left up 550 450" + On(2, 700, 600)}));
  backend_->ShowSurface(SurfaceId(2), false);
  ASSERT_TRUE(RunXdotool("mousemove 710 600 click 1"));
  EXPECT_EQ(TakeRecordedInput(0), Calls{});
}

struct KeyCase {
  const char* xdotoolKeys;
  Calls calls;
};

const KeyCase kKeyCases[] = {
    {"Return", {"key 13 down '\\x0D'", "key 13 up"}},
    {"a", {"key 65 down 'a'", "key 65 up"}},
    // xdotool releases a chord's keys in the order it pressed them.
    {"shift+a", {"key 16 down", "key 65 down 'A'", "key 16 up", "key 65 up"}},
    {"ctrl+c", {"key 17 down", "key 67 down '\\x03'", "key 17 up", "key 67 up"}},
    {"Escape", {"key 27 down '\\x1B'", "key 27 up"}},
    {"BackSpace", {"key 8 down '\\x08'", "key 8 up"}},
    {"Tab", {"key 9 down '\\x09'", "key 9 up"}},
    {"space", {"key 32 down ' '", "key 32 up"}},
    {"7", {"key 55 down '7'", "key 55 up"}},
    {"Left", {"key 37 down", "key 37 up"}},
    {"Delete", {"key 46 down", "key 46 up"}},
    {"Home End", {"key 36 down", "key 36 up", "key 35 down", "key 35 up"}},
    {"F5", {"key 116 down", "key 116 up"}},
    {"F1 F12", {"key 112 down", "key 112 up", "key 123 down", "key 123 up"}},
    {"F13 F24", {"key 124 down", "key 124 up", "key 135 down", "key 135 up"}},
    {"Insert Prior Next",
     {"key 45 down", "key 45 up", "key 33 down", "key 33 up", "key 34 down", "key 34 up"}},
    {"Up Right Down",
     {"key 38 down", "key 38 up", "key 39 down", "key 39 up", "key 40 down", "key 40 up"}},
    {"Shift_L Control_L Alt_L",
     {"key 16 down", "key 16 up", "key 17 down", "key 17 up", "key 18 down", "key 18 up"}},
    // xdotool holds the left-hand key as the modifier it finds each right-hand one needs.
    {"Shift_R", {"key 16 down", "key 16 down", "key 16 up", "key 16 up"}},
    {"Control_R", {"key 17 down", "key 17 down", "key 17 up", "key 17 up"}},
    {"Alt_R", {"key 18 down", "key 18 down", "key 18 up", "key 18 up"}},
    {"Menu Pause Print",
     {"key 93 down", "key 93 up", "key 19 down", "key 19 up", "key 44 down", "key 44 up"}},
    {"KP_Add KP_Subtract", {"key 107 down '+'", "key 107 up", "key 109 down '-'", "key 109 up"}},
    {"KP_Multiply KP_Divide", {"key 106 down '*'", "key 106 up", "key 111 down '/'", "key 111 up"}},
    {"KP_Enter", {"key 13 down '\\x0D'", "key 13 up"}},
    // Num Lock off: the keypad's digits move the cursor.
    {"KP_Home KP_Up KP_Prior",
     {"key 36 down", "key 36 up", "key 38 down", "key 38 up", "key 33 down", "key 33 up"}},
    {"KP_Left KP_Begin KP_Right",
     {"key 37 down", "key 37 up", "key 12 down", "key 12 up", "key 39 down", "key 39 up"}},
    {"KP_End KP_Down KP_Next",
     {"key 35 down", "key 35 up", "key 40 down", "key 40 up", "key 34 down", "key 34 up"}},
    {"KP_Insert KP_Delete", {"key 45 down", "key 45 up", "key 46 down", "key 46 up"}},
    // xdotool reaches the keypad's digits by pressing Num Lock with them, so the release
    // comes after Num Lock has changed: it still names the key the press named.
    {"KP_7", {"key 144 down", "key 103 down '7'", "key 144 up", "key 103 up"}},
    {"KP_0 KP_9",
     {"key 144 down", "key 96 down '0'", "key 144 up", "key 96 up", "key 144 down",
      "key 105 down '9'", "key 144 up", "key 105 up"}},
    {"KP_Decimal", {"key 144 down", "key 110 down '.'", "key 144 up", "key 110 up"}},
};

TEST_F(InputTest, KeysGiveVirtualKeysAndTypedText) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.xdotoolKeys);
    ASSERT_TRUE(RunXdotool(std::string("key ") + c.xdotoolKeys));
    EXPECT_EQ(TakeRecordedInput(c.calls.size()), c.calls);
  }
}

// The server repeats a key held past its auto-repeat delay (660 ms by default); the repeats
// come as presses with text and without releases in between, like the desktop's repeated
// key-down messages.
TEST_F(InputTest, HeldKeyRepeatsAsPressesWithoutReleases) {
  ASSERT_TRUE(RunXdotool("keydown a sleep 1.5 keyup a"));
  Calls calls = TakeRecordedInputThrough("key 65 up");
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls.back(), "key 65 up");
  calls.pop_back();
  EXPECT_EQ(calls, Calls(calls.size(), "key 65 down 'a'"));
}

// Binds `keysym` to a keycode that has none, so that xdotool finds it in the keymap. Left to
// itself xdotool binds a missing character for the one keystroke and unbinds it straight
// after; Xlib fetches the keymap lazily, so a slow client can look the key up after the unbind
// and see no character at all.
void BindSpareKeycode(Display* display, KeySym keysym) {
  int first = 0;
  int last = 0;
  XDisplayKeycodes(display, &first, &last);
  int perKeycode = 0;
  KeySym* map =
      XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKeycode);
  for (int code = last; code >= first; --code) {
    const KeySym* syms = map + static_cast<std::ptrdiff_t>(code - first) * perKeycode;
    if (std::all_of(syms, syms + perKeycode, [](KeySym s) { return s == NoSymbol; })) {
      XChangeKeyboardMapping(display, code, 1, &keysym, 1);
      break;
    }
  }
  XFree(map);
  XSync(display, False);
}

TEST_F(InputTest, TypedTextIncludesCharactersWithoutAVirtualKey) {
  BindSpareKeycode(observer_, XK_eacute);
  ASSERT_TRUE(RunXdotool("type 'hé'"));
  const Calls calls = TakeRecordedInput(4);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0], "key 72 down 'h'");
  EXPECT_EQ(calls[1], "key 72 up");
  EXPECT_EQ(calls[2].substr(calls[2].find(" down")), " down 'é'");
}

}  // namespace
}  // namespace x11test
