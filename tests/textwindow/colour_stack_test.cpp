// The colour stack of a Text Window: eight deep, the oldest entry repeats.
#include <gtest/gtest.h>

#include "textwindow/text_window_slot.h"

namespace {

// Checks pushing and popping of colour pairs on a bare slot, with no window behind it. Each test
// starts from this slot, white on black. The colours are set before FillColourStacks, so that pops
// beyond the pushes give them back.
TextWindowSlot Opened() {
  TextWindowSlot slot;
  slot.textColour = 0xFFFFFF;
  slot.backColour = 0;
  textwindow::FillColourStacks(slot);
  return slot;
}

TEST(ColourStack, PopRestoresThePushedOverColours) {
  TextWindowSlot slot = Opened();
  // The background comes first, then the text colour.
  textwindow::PushColourPair(slot, 0x808080, 0x00FF00);
  EXPECT_EQ(slot.textColour, 0x00FF00);
  EXPECT_EQ(slot.backColour, 0x808080);
  textwindow::PopColourPair(slot);
  EXPECT_EQ(slot.textColour, 0xFFFFFF);
  EXPECT_EQ(slot.backColour, 0);
}

TEST(ColourStack, NinePushesAndNinePopsEndWithTheColoursOfTheFirstPush) {
  TextWindowSlot slot = Opened();
  // The pushes save the opening colours and then pairs 1 to 8. With room for eight, the opening
  // colours drop out; eight pops go back to pair 1 and the ninth repeats it.
  for (int i = 1; i <= 9; ++i) textwindow::PushColourPair(slot, 0x100 * i, i);
  for (int i = 0; i < 9; ++i) textwindow::PopColourPair(slot);
  EXPECT_EQ(slot.textColour, 1);
  EXPECT_EQ(slot.backColour, 0x100);
}

TEST(ColourStack, PoppingAnUntouchedStackKeepsTheOpeningColours) {
  TextWindowSlot slot = Opened();
  textwindow::PushColourPair(slot, 1, 2);
  textwindow::PopColourPair(slot);
  textwindow::PopColourPair(slot);
  EXPECT_EQ(slot.textColour, 0xFFFFFF);
  EXPECT_EQ(slot.backColour, 0);
}

}  // namespace
