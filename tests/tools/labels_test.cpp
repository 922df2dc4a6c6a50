// Menu labels as scripts write them, and the key table.
#include <gtest/gtest.h>

#include "platform/window/window.h"
#include "tools/script/keys.h"
#include "tools/script/menus.h"

namespace {

struct LabelCase {
  std::u16string text;
  std::string label;
};

// A failing case is shown by its expected label, which is a narrow string that the stream can
// print.
void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << c.label;
}

class LabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(LabelTest, DropsMnemonicsAndShortcuts) {
  EXPECT_EQ(MenuItemLabel(GetParam().text), GetParam().label);
}

// "(&S)" goes as a whole, while in "E&xit" just the ampersand goes. A tab ends the label, and "&&"
// stands for one ampersand. "(&)" holds no letter, so its parentheses stay. Labels are UTF-8: the
// two Japanese characters take three bytes each.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelTest,
    testing::Values(LabelCase{u"Start(&S)", "Start"}, LabelCase{u"Stop(&C)", "Stop"},
                    LabelCase{u"E&xit", "Exit"}, LabelCase{u"Paste\tCtrl+V", "Paste"},
                    LabelCase{u"&Window Info.\tCtrl+W", "Window Info."},
                    LabelCase{u"Process...", "Process..."}, LabelCase{u"A&&B", "A&B"},
                    LabelCase{u"(&)", "()"}, LabelCase{u"x(&", "x("},
                    LabelCase{u"日本(&J)", "\xe6\x97\xa5\xe6\x9c\xac"}));

// `text` is what the key types with the given modifiers; it is empty for a key such as Up that
// types nothing.
struct KeyCase {
  const char* name;
  bool ctrl;
  bool shift;
  int vk;
  std::u16string text;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTest, LooksUp) {
  KeyStroke stroke;
  // Without a found key there is no stroke to compare, so a failed lookup ends the test.
  ASSERT_TRUE(LookUpKey(GetParam().name, GetParam().ctrl, GetParam().shift, &stroke));
  EXPECT_EQ(stroke.vk, GetParam().vk);
  EXPECT_EQ(stroke.text, GetParam().text);
}

// A letter is named in upper case and Shift decides what it types: "S" gives "s", with Shift "S".
// Ctrl keeps the low five bits of the letter, so V, 0x56, types 0x16. A numeric pad digit is added
// to VK_NUMPAD0.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyTest,
    testing::Values(KeyCase{"S", false, false, 'S', u"s"}, KeyCase{"S", false, true, 'S', u"S"},
                    KeyCase{"V", true, false, 'V', u"\x16"}, KeyCase{"7", false, false, '7', u"7"},
                    KeyCase{"Enter", false, false, platform::VK_RETURN, u"\r"},
                    KeyCase{"Esc", false, false, platform::VK_ESCAPE, u"\x1b"},
                    KeyCase{"Backspace", false, false, platform::VK_BACK, u"\b"},
                    KeyCase{"Up", false, false, platform::VK_UP, u""},
                    KeyCase{"NumPad4", false, false, platform::VK_NUMPAD0 + 4, u"4"},
                    KeyCase{"Add", false, false, platform::VK_ADD, u"+"},
                    KeyCase{"Subtract", false, false, platform::VK_SUBTRACT, u"-"}));

TEST(KeyTest, RefusesUnknownNames) {
  KeyStroke stroke;
  EXPECT_FALSE(LookUpKey("F13", false, false, &stroke));
  // Names are case-sensitive: "S" is in the table, "s" is not.
  EXPECT_FALSE(LookUpKey("s", false, false, &stroke));
  // The numeric pad's name counts only together with its digit, as in "NumPad4".
  EXPECT_FALSE(LookUpKey("NumPad", false, false, &stroke));
}

}  // namespace
