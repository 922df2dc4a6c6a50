// The program's 26 buttons: their titles and what each does when pressed.
#pragma once

constexpr int kButtonColumns = 2;
constexpr int kButtonRows = 13;
constexpr int kButtonCount = kButtonColumns * kButtonRows;

enum class ButtonOutcome { kGoOn, kBreak };

struct Button {
  const char* title;  // null: the button keeps its number as title
  ButtonOutcome (*press)();
};

extern const Button kButtons[kButtonCount];
