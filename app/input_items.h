// The Input Box items of the program's parameters.
#pragma once

enum InputItem {
  kWidthItem = 0,
  kHeightItem = 1,
  kPicNumItem = 2,
  kViewNumItem = 3,
  kPitchItem = 4,
  kInputItemCount = 5
};
