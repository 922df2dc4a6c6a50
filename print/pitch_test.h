// Pitch-test sheets. For a printer resolution and a nominal lens pitch, a sheet of labelled
// strips: each strip interlaces a black and a white view at its own LPI (nominal - range to
// nominal + range in steps), its LPI written beside it; below them a block of phase strips at
// the nominal LPI, one per phase step. Laid under the lens sheet, the strip that flips whole
// from black to white as the eye moves names the lens's pitch seen from there, and the phase
// strip that shows one colour straight on names its phase.
//
// For a program that reads the sheet back from a scan, the sheet carries fiducial marks - black
// discs in the margin at the four corners of the test area and at the middle of its top and
// left edges (the two edges tell the orientation) - and describes itself, strips and marks in
// printer pixels, as JSON: in the file's metadata and in a sidecar file beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "print/exact_decimal.h"
#include "print/label_text.h"
#include "print/lens_grid.h"

namespace print {

struct SheetSize {
  double widthMm;
  double heightMm;
};

// "A4", "A3", "Letter" (any case), or "WxH" in millimetres ("300x200").
std::optional<SheetSize> ParseSheetSize(std::string_view text);

struct PitchTestRequest {
  ExactDecimal dpi{600, 0};
  ExactDecimal nominal{60, 0};
  ExactDecimal range{5, 1};  // 0.5
  ExactDecimal step{2, 2};   // 0.02
  ExactDecimal phaseStep{125, 3};
  SheetSize sheet{210, 297};
};

// A fiducial mark: a black disc of `diameter` printer pixels centred on (x, y), with at least
// a disc's radius of white around it.
struct Fiducial {
  std::string name;  // "top-left", "top-middle", "top-right", "left-middle", ...
  double x, y;
  int diameter;
};

struct PitchStrip {
  ExactDecimal lpi;
  ExactDecimal phase;
  int top;     // first row on the sheet
  int height;  // rows
  std::string label;
  LabelBitmap labelBitmap;
  std::vector<std::uint8_t> white;  // per column of the strip: 1 where it shows the white view
};

class PitchTestSheet {
 public:
  // The sheet, or why it cannot be made (a sentence naming the value).
  static std::variant<PitchTestSheet, std::string> Make(const PitchTestRequest& request);

  int Width() const { return width_; }
  int Height() const { return height_; }
  double Dpi() const { return dpi_; }
  int StripLeft() const { return stripLeft_; }
  int StripWidth() const { return stripWidth_; }
  int LabelLeft() const { return labelLeft_; }
  const std::vector<PitchStrip>& Strips() const { return strips_; }
  const std::vector<Fiducial>& Fiducials() const { return fiducials_; }
  // The number of LPI strips; the phase strips follow them.
  int PitchStripCount() const { return pitchStrips_; }
  void RenderRows(int y, int rows, std::uint8_t* rgb) const;
  // The sheet's layout as one line of JSON (sidecar and metadata alike).
  std::string LayoutJson() const;

 private:
  void PlaceFiducials();
  void DrawFiducialsRow(int row, std::uint8_t* line) const;
  int width_ = 0, height_ = 0;
  double dpi_ = 0;
  int stripLeft_ = 0, stripWidth_ = 0, labelLeft_ = 0;
  int pitchStrips_ = 0;
  std::vector<PitchStrip> strips_;
  std::vector<Fiducial> fiducials_;
  PitchTestRequest request_;
  LabelBitmap title_;
  int titleTop_ = 0;
};

}  // namespace print
