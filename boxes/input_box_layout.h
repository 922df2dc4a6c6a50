// Where the Input Box's items lie in its client area, for its label and field widths: one row
// of 28 pixels an item, a label 4 pixels in, its field 4 pixels after it and 4 before the
// right edge, both 24 high. Creating the box and sizing it both place the items from here.
#pragma once

#include "platform/rect.h"

constexpr int kInputBoxRow = 28;  // the height of one item's row in the client area
constexpr int kInputBoxItemHeight = 24;

inline platform::RECT InputBoxLabelRect(int item, int labelWidth) {
  const int top = kInputBoxRow * item + 7;
  return {4, top, 4 + labelWidth, top + kInputBoxItemHeight};
}

inline platform::RECT InputBoxFieldRect(int item, int labelWidth, int fieldWidth) {
  const int left = labelWidth + 8, top = kInputBoxRow * item + 4;
  return {left, top, left + fieldWidth, top + kInputBoxItemHeight};
}

inline int InputBoxClientWidth(int labelWidth, int fieldWidth) {
  return labelWidth + fieldWidth + 12;
}

inline int InputBoxClientHeight(int items) {
  return kInputBoxRow * items + 2;
}

// The width a field keeps when the labels take the rest of `clientWidth`, and the other way.
inline int InputBoxOtherWidth(int clientWidth, int width) {
  return clientWidth - width - 12;
}
