// Key names of the `key` command and the text a key press types.
#pragma once

#include <string>
#include <string_view>

struct KeyStroke {
  int vk = 0;
  std::u16string text;  // what the press types, empty for keys that type nothing
};

// NAME is A-Z, 0-9, Enter, Esc, Tab, Backspace, Space, Up, Down, Left, Right, NumPad0-NumPad9,
// Add, Subtract. With Ctrl a letter types its control character; with Shift, its capital.
bool LookUpKey(std::string_view name, bool ctrl, bool shift, KeyStroke* stroke);
// The key that types `c` (letters and digits have their own; other characters none).
int KeyForCharacter(char16_t c);
