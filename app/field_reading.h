// How the program reads a field of the Input Box: the number its text begins with, as atoi and
// atof read it, and whether the text is that number and nothing else. A text that is more (a
// unit, a comma for a decimal point) shows the user something other than what the program
// uses, which the program then says and writes back plainly.
#pragma once

#include <string>

#include "app/input_items.h"

struct FieldReading {
  bool held = true;      // the Input Box is open and has the item: else nothing was typed
  std::string text;      // as typed
  double value = 0;      // the number read; 0 when none
  bool numeric = false;  // the text begins with a number (after blanks)
  bool plain = false;    // ... and holds nothing else but blanks
};

// An integer beyond int's range is read as INT_MIN or INT_MAX, which no limit accepts: atoi's
// wrap-around could land inside a range.
FieldReading ReadIntText(const std::string& text);
FieldReading ReadDoubleText(const std::string& text);

// The same for what item `item` of the Input Box holds; not held while the box is closed.
FieldReading ReadIntItem(InputItem item);
FieldReading ReadDoubleItem(InputItem item);

// The reading of a value the program has not been typed but chose itself (a button's step).
FieldReading PlainReading(int value);
