// What the program says when it turns a value back or reads a field otherwise than the field
// shows: a line in the current Text Window and the same, shorter where it must be, on the Main
// Window's status line for a few seconds.
#pragma once

#include <string>

#include "app/field_reading.h"

struct Words {
  std::string line;    // for the Text Window
  std::string status;  // for the status line: the same without the reason's detail
};

// The words for `reading` of field `name` turned back to `kept`: outside `range` when `why`
// is empty, else refused because of `why`.
//   Width 99999 is outside 200-3308; 800 is kept
//   Height "abc" is not a number in 200-4676; 480 is kept
//   Width "99999px" is read as 99999, outside 200-3308; 800 is kept
//   Pic_num 64 is refused: <why>; 2 is kept          status line: Pic_num 64 is refused; 2 is kept
Words TurnedBackWords(const char* name, const FieldReading& reading, const std::string& range,
                      const std::string& why, const std::string& kept);
// The words for `reading` used as read although its text says more than the number:
//   Pitch "9,94" is read as 9, within 1.0-50.0; 9 is used
Words ReadOtherwiseWords(const char* name, const FieldReading& reading, const std::string& range);
// The words for a setting refused whole (a render mode):
//   prn is refused: <why>                             status line: prn is refused
Words RefusedWords(const char* what, const std::string& why);

// "200-3308"
std::string RangeText(int lowest, int highest);
// A value as the Input Box shows it: 10 significant digits, as GUV_SetInputBoxDouble writes
// them (whole numbers without a point).
std::string ValueText(double value);

// The line into the current Text Window, the status for a few seconds.
void Say(const Words& words);
