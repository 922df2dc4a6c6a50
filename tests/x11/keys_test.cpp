// The keysym -> virtual-key table (no X server needed).
// gtest before X11: Xlib defines None and Bool as macros.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "platform/backend/x11/keyboard.h"
#include "platform/window/window.h"

namespace x11test {
namespace {

using platform::x11::VirtualKeyOf;

// One key press given as two keysyms, the plain one and the one actually typed, so that a row can
// show which of the two decides the result. For Shift+1 the pair is XK_1 and XK_exclam, and the
// expected key is still '1'.
struct KeyCase {
  KeySym unshifted;
  KeySym typed;
  // 0 stands for a keysym that has no virtual key, as in the XK_eacute and XK_Kanji rows.
  int vk;
};

// Rows whose two keysyms differ matter most. For letters, digits and punctuation the shifted
// keysym must not change the key: XK_a typed as XK_A stays 'A', and XK_minus typed as
// XK_underscore stays 0xBD. Left and right modifiers share one key, and so do Return and the
// keypad's Enter.
const KeyCase kKeyCases[] = {
    {XK_a, XK_a, 'A'},
    {XK_a, XK_A, 'A'},
    {XK_z, XK_z, 'Z'},
    {XK_0, XK_0, '0'},
    {XK_1, XK_exclam, '1'},
    {XK_9, XK_parenleft, '9'},
    {XK_Return, XK_Return, platform::VK_RETURN},
    {XK_KP_Enter, XK_KP_Enter, platform::VK_RETURN},
    {XK_Escape, XK_Escape, platform::VK_ESCAPE},
    {XK_Tab, XK_ISO_Left_Tab, platform::VK_TAB},
    {XK_BackSpace, XK_BackSpace, platform::VK_BACK},
    {XK_space, XK_space, platform::VK_SPACE},
    {XK_Left, XK_Left, platform::VK_LEFT},
    {XK_Up, XK_Up, platform::VK_UP},
    {XK_Right, XK_Right, platform::VK_RIGHT},
    {XK_Down, XK_Down, platform::VK_DOWN},
    {XK_Home, XK_Home, platform::VK_HOME},
    {XK_End, XK_End, platform::VK_END},
    {XK_Prior, XK_Prior, platform::VK_PRIOR},
    {XK_Next, XK_Next, platform::VK_NEXT},
    {XK_Insert, XK_Insert, platform::VK_INSERT},
    {XK_Delete, XK_Delete, platform::VK_DELETE},
    // Keypad keys follow Num Lock: the typed keysym decides.
    {XK_KP_Home, XK_KP_7, platform::VK_NUMPAD0 + 7},
    {XK_KP_Home, XK_KP_Home, platform::VK_HOME},
    {XK_KP_Insert, XK_KP_0, platform::VK_NUMPAD0},
    {XK_KP_Prior, XK_KP_9, platform::VK_NUMPAD9},
    {XK_KP_Delete, XK_KP_Decimal, platform::VK_DECIMAL},
    {XK_KP_Add, XK_KP_Add, platform::VK_ADD},
    {XK_KP_Subtract, XK_KP_Subtract, platform::VK_SUBTRACT},
    {XK_KP_Multiply, XK_KP_Multiply, platform::VK_MULTIPLY},
    {XK_KP_Divide, XK_KP_Divide, platform::VK_DIVIDE},
    {XK_Shift_L, XK_Shift_L, platform::VK_SHIFT},
    {XK_Shift_R, XK_Shift_R, platform::VK_SHIFT},
    {XK_Control_L, XK_Control_L, platform::VK_CONTROL},
    {XK_Control_R, XK_Control_R, platform::VK_CONTROL},
    {XK_Alt_L, XK_Meta_L, platform::VK_MENU},
    {XK_Alt_R, XK_Alt_R, platform::VK_MENU},
    {XK_F1, XK_F1, platform::VK_F1},
    {XK_F12, XK_F12, platform::VK_F1 + 11},
    {XK_minus, XK_underscore, 0xBD},
    {XK_comma, XK_less, 0xBC},
    {XK_eacute, XK_Eacute, 0},
    {XK_Kanji, XK_Kanji, 0},
};

TEST(VirtualKeys, TableCases) {
  for (const KeyCase& c : kKeyCases) {
    // A failed row does not stop the loop, so one run reports every wrong row, each with the names
    // of its keysyms. XKeysymToString needs no display.
    EXPECT_EQ(VirtualKeyOf(c.unshifted, c.typed), c.vk)
        << XKeysymToString(c.unshifted) << " / " << XKeysymToString(c.typed);
  }
}

}  // namespace
}  // namespace x11test
