// A pitch-test sheet's layout read back from the JSON it carries (PitchTestSheet::LayoutJson,
// in its sidecar and its metadata): the printer's resolution, the strips and the fiducial
// marks, converted to millimetres from the sheet's top-left corner.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace print {

struct LayoutStrip {
  bool phaseStrip = false;  // one of the block at the nominal LPI, one phase each
  double lpi = 0;
  double phase = 0;  // in lenses
  double left = 0, top = 0, width = 0, height = 0;
  std::string label;
};

struct LayoutMark {
  std::string name;
  double x = 0, y = 0;  // the disc's centre
  double diameter = 0;
};

struct SheetLayout {
  double dpi = 0;
  double widthMm = 0, heightMm = 0;
  double nominalLpi = 0;
  std::vector<LayoutStrip> strips;
  std::vector<LayoutMark> marks;
};

// nullopt with *why set when the text is not a pitch-test layout.
std::optional<SheetLayout> ParseSheetLayout(std::string_view json, std::string* why);
std::optional<SheetLayout> ReadSheetLayout(const std::string& path, std::string* why);

}  // namespace print
