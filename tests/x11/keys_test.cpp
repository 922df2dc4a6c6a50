// The keysym -> virtual-key table (no X server needed).
// gtest before X11: Xlib defines None and Bool as macros.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "platform/backend/x11/keyboard.h"
#include "platform/window/window.h"

namespace x11test {
namespace {

using platform::x11::VirtualKeyOf;

// One key press as the two keysyms handed to VirtualKeyOf, with the virtual key it must give. Both
// are needed because neither settles every key alone: Shift changes the typed one, Num Lock the
// meaning of a keypad key.
struct KeyCase {
  // Decides for letters, digits and punctuation: XK_1 typed as XK_exclam is still '1', and XK_a
  // typed as XK_A is still 'A'.
  KeySym unshifted;
  // Decides on the keypad: with XK_KP_Home unshifted, XK_KP_7 here gives VK_NUMPAD0 + 7, while
  // XK_KP_Home gives VK_HOME.
  KeySym typed;
  // Letters are expected as the uppercase character's code, so XK_a gives 65; 0 means the key has
  // no virtual key, as for XK_eacute and XK_Kanji.
  int vk;
};

// Rows are independent, so their order does not matter. Keypad keys that double as cursor keys
// come in pairs, one row for each Num Lock state; left and right modifiers must give the same
// code, and F12 is checked as VK_F1 + 11 because function keys are numbered in sequence.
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
    // Keymaps that put Shift+Tab on a key of its own name it ISO_Left_Tab unshifted.
    {XK_ISO_Left_Tab, XK_ISO_Left_Tab, platform::VK_TAB},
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
    {XK_KP_Next, XK_KP_3, platform::VK_NUMPAD0 + 3},
    {XK_KP_Next, XK_KP_Next, platform::VK_NEXT},
    {XK_KP_End, XK_KP_1, platform::VK_NUMPAD0 + 1},
    {XK_KP_End, XK_KP_End, platform::VK_END},
    {XK_KP_Down, XK_KP_2, platform::VK_NUMPAD0 + 2},
    {XK_KP_Down, XK_KP_Down, platform::VK_DOWN},
    {XK_KP_Left, XK_KP_4, platform::VK_NUMPAD0 + 4},
    {XK_KP_Left, XK_KP_Left, platform::VK_LEFT},
    {XK_KP_Begin, XK_KP_5, platform::VK_NUMPAD0 + 5},
    {XK_KP_Begin, XK_KP_Begin, platform::VK_CLEAR},
    {XK_KP_Right, XK_KP_6, platform::VK_NUMPAD0 + 6},
    {XK_KP_Right, XK_KP_Right, platform::VK_RIGHT},
    {XK_KP_Up, XK_KP_8, platform::VK_NUMPAD0 + 8},
    {XK_KP_Up, XK_KP_Up, platform::VK_UP},
    {XK_KP_Insert, XK_KP_Insert, platform::VK_INSERT},
    {XK_KP_Delete, XK_KP_Delete, platform::VK_DELETE},
    {XK_KP_Separator, XK_KP_Separator, platform::VK_SEPARATOR},
    {XK_Shift_L, XK_Shift_L, platform::VK_SHIFT},
    {XK_Shift_R, XK_Shift_R, platform::VK_SHIFT},
    {XK_Control_L, XK_Control_L, platform::VK_CONTROL},
    {XK_Control_R, XK_Control_R, platform::VK_CONTROL},
    {XK_Alt_L, XK_Meta_L, platform::VK_MENU},
    {XK_Alt_R, XK_Alt_R, platform::VK_MENU},
    {XK_F1, XK_F1, platform::VK_F1},
    {XK_F12, XK_F12, platform::VK_F1 + 11},
    {XK_minus, XK_underscore, platform::VK_OEM_MINUS},
    {XK_comma, XK_less, platform::VK_OEM_COMMA},
    {XK_semicolon, XK_colon, platform::VK_OEM_1},
    {XK_Pause, XK_Pause, platform::VK_PAUSE},
    {XK_eacute, XK_Eacute, 0},
    {XK_Kanji, XK_Kanji, 0},
};

// Needs no fixture or display: the function takes plain keysyms, and XKeysymToString looks names
// up without a server connection.
TEST(VirtualKeys, TableCases) {
  for (const KeyCase& c : kKeyCases) {
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. All rows fail at
    // this same place, so the message names the two keysyms to tell which row it was.
    EXPECT_EQ(VirtualKeyOf(c.unshifted, c.typed), c.vk)
        << XKeysymToString(c.unshifted) << " / " << XKeysymToString(c.typed);
  }
}

}  // namespace
}  // namespace x11test
