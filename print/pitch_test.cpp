/*
 * Turns a requested LPI range into a printable sheet and draws it on demand. Make checks the
 * request, works out the strips in scaled integers, lays them out in printer pixels and prepares
 * each strip's label bitmap and column pattern. RenderRows then paints any band of rows from that
 * stored layout, and LayoutJson describes the same layout, so pixels and JSON agree. Positions are
 * whole pixels, save for the fiducial centres, which keep their fractions.
 */
#include "print/pitch_test.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace print {

namespace {

constexpr double kMarginMm = 12;
// Fiducials: discs of 5 mm centred 7 mm in from the sheet's edges, inside the margin and clear
// of what most printers cannot reach (3 to 4 mm).
constexpr double kFiducialMm = 5;
// A disc spans 4.5 to 9.5 mm from the edge, which leaves 2.5 mm of white before the 12 mm margin
// ends. Changing the disc, this inset or kMarginMm changes that clearance.
constexpr double kFiducialInsetMm = 7;
constexpr double kLabelMm = 32;
constexpr double kMaxStripMm = 8;
constexpr double kMinStripMm = 2.5;
constexpr double kStripGapMm = 1;
constexpr double kTitleMm = 6;
constexpr int kMaxPitchStrips = 400;

// Names must be in lower case, because ParseSheetSize compares them with lowered text.
constexpr struct {
  std::string_view name;
  SheetSize size;
} kSheets[] = {{"a4", {210, 297}}, {"a3", {297, 420}}, {"letter", {215.9, 279.4}}};

// Rounds to the nearest pixel: 12 mm at 600 dpi is 283.46, so 283.
int Pixels(double mm, double dpi) {
  return static_cast<int>(std::lround(mm * dpi / 25.4));
}

// The cast to unsigned char matters: tolower is undefined for negative values other than EOF, and
// a plain char may be negative.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The decimal with `scale` decimals: digits scaled up (scale >= value.scale).
std::int64_t DigitsAt(const ExactDecimal& value, int scale) {
  // Brings decimals to a common scale so that they can be added and compared as integers: 0.5
  // (digits 5, scale 1) at scale 2 gives 50, and 60 gives 6000.
  std::int64_t digits = value.digits;
  for (int s = value.scale; s < scale; ++s) digits *= 10;
  return digits;
}

ExactDecimal Normal(std::int64_t digits, int scale) {
  return DecimalNear(static_cast<double>(digits) / std::pow(10.0, scale), scale);
}

// Computes row 0 alone, with two views, and RenderRows repeats it down the whole strip. Element 0
// is the strip's left column, so the phase counts from there and not from the sheet's edge.
std::vector<std::uint8_t> WhiteColumns(const ExactDecimal& lpi, const ExactDecimal& dpi,
                                       const ExactDecimal& phase, int width) {
  LensSettings lens;
  lens.lpi = lpi;
  lens.dpiX = lens.dpiY = dpi;
  lens.phase = phase;
  lens.views = 2;
  std::vector<std::uint16_t> views(static_cast<std::size_t>(width));
  LensGrid(lens).ViewsOfRow(0, width, views.data());
  return {views.begin(), views.end()};
}

void Paint(std::uint8_t* pixel, std::uint8_t grey) {
  pixel[0] = pixel[1] = pixel[2] = grey;
}

// Copies one row of a label onto a line, clipped at `width`. Rows outside the label are ignored,
// so callers need not test for overlap. `left` must not be negative.
void DrawLabelRow(const LabelBitmap& label, int left, int row, int width, std::uint8_t* rgb) {
  if (row < 0 || row >= label.height) return;
  for (int x = 0; x < label.width && left + x < width; ++x) {
    const std::uint8_t ink = label.ink[static_cast<std::size_t>(row) * label.width + x];
    std::uint8_t* pixel = rgb + static_cast<std::size_t>(left + x) * 3;
    // Keeps the darker of paper and ink: ink 0 leaves the pixel as it is, ink 255 makes it black.
    // Reading one channel is enough because the sheet is painted in greys.
    Paint(pixel, static_cast<std::uint8_t>(std::min<int>(pixel[0], 255 - ink)));
  }
}

// The value with exactly `scale` decimals, so that a column of labels lines up.
std::string FixedText(const ExactDecimal& value, int scale) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", scale, value.Value());
  return text;
}

}  // namespace

std::optional<SheetSize> ParseSheetSize(std::string_view text) {
  const std::string lower = Lower(text);
  for (const auto& sheet : kSheets)
    if (sheet.name == lower) return sheet.size;
  double width = 0, height = 0;
  char rest = 0;
  // The trailing %c catches leftovers: "300x200" converts two items and passes, "300x200mm"
  // converts three and is refused. Each side must be 20 to 5000 mm.
  if (std::sscanf(lower.c_str(), "%lfx%lf%c", &width, &height, &rest) == 2 && width >= 20 &&
      height >= 20 && width <= 5000 && height <= 5000)
    return SheetSize{width, height};
  return std::nullopt;
}

std::variant<PitchTestSheet, std::string> PitchTestSheet::Make(const PitchTestRequest& r) {
  // The finest scale of the three values makes the steps exact integers. With the defaults, 60,
  // 0.5 and 0.02 become 6000, 50 and 2, and no rounding error builds up along the loop.
  const int scale = std::max({r.nominal.scale, r.range.scale, r.step.scale});
  const std::int64_t nominal = DigitsAt(r.nominal, scale);
  const std::int64_t range = DigitsAt(r.range, scale);
  const std::int64_t step = DigitsAt(r.step, scale);
  if (step <= 0) return std::string("the step must be more than 0");
  if (range < 0) return std::string("the range must be 0 or more");
  if (nominal - range <= 0)
    return std::string("the lowest LPI (nominal - range) must be more than 0");
  // Counts the strips before any is built: 2 * 50 / 2 + 1 = 51 with the defaults. Phase strips are
  // not part of this count.
  if (2 * range / step + 1 > kMaxPitchStrips)
    return "the range and step make more than " + std::to_string(kMaxPitchStrips) +
           " strips: make the step larger or the range smaller";
  if (r.phaseStep.digits <= 0 || r.phaseStep.digits > r.phaseStep.PowerOfTen())
    return std::string("the phase step must be more than 0 and at most 1");

  PitchTestSheet sheet;
  sheet.request_ = r;
  sheet.dpi_ = r.dpi.Value();
  sheet.width_ = Pixels(r.sheet.widthMm, sheet.dpi_);
  sheet.height_ = Pixels(r.sheet.heightMm, sheet.dpi_);
  const int margin = Pixels(kMarginMm, sheet.dpi_);
  sheet.labelLeft_ = margin;
  sheet.stripLeft_ = margin + Pixels(kLabelMm, sheet.dpi_);
  sheet.stripWidth_ = sheet.width_ - margin - sheet.stripLeft_;
  if (sheet.stripWidth_ < Pixels(20, sheet.dpi_))
    return std::string("the sheet is too narrow for its labels and strips");

  std::vector<std::pair<ExactDecimal, ExactDecimal>> strips;  // LPI, phase
  // When the step does not divide twice the range, the last strip falls short of the top: 60 +-
  // 0.5 in steps of 0.3 gives 59.5, 59.8, 60.1 and 60.4, without 60 itself.
  for (std::int64_t lpi = nominal - range; lpi <= nominal + range; lpi += step)
    strips.push_back({Normal(lpi, scale), {0, 0}});
  sheet.pitchStrips_ = static_cast<int>(strips.size());
  // Phases run from 0 up to but not including 1, as phase 1 is phase 0 again: a step of 0.125
  // gives eight strips, 0 to 0.875. A step of 1 gives phase 0 only.
  for (std::int64_t k = 0; k * r.phaseStep.digits < r.phaseStep.PowerOfTen(); ++k)
    strips.push_back({r.nominal, ExactDecimal{k * r.phaseStep.digits, r.phaseStep.scale}});

  sheet.titleTop_ = margin;
  // Needs width_, height_ and dpi_, so it must follow their assignment.
  sheet.PlaceFiducials();
  const int first = margin + Pixels(kTitleMm + 2, sheet.dpi_);
  const int gap = Pixels(kStripGapMm, sheet.dpi_);
  // One gap more between the pitch block and the phase block.
  const int rows = sheet.height_ - margin - first;
  const int count = static_cast<int>(strips.size());
  // `pitch` is the distance from one strip's top to the next, gap included. The count is at least
  // 2, one strip of each kind, so the division is defined; too little room yields a small or
  // negative pitch, which the next check refuses. The defaults on A4 leave 6261 rows: (6261 - 48)
  // / 59 = 105, so strips of 81 rows.
  const int pitch = std::min(Pixels(kMaxStripMm, sheet.dpi_) + gap, (rows - 2 * gap) / count);
  if (pitch - gap < Pixels(kMinStripMm, sheet.dpi_))
    return "the sheet is too short for " + std::to_string(count) +
           " strips: make the step larger, the range smaller or the sheet longer";

  char title[160];
  std::snprintf(title, sizeof title, "Pitch test  %s dpi  %s +- %s LPI in %s",
                DecimalText(r.dpi).c_str(), DecimalText(r.nominal).c_str(),
                DecimalText(r.range).c_str(), DecimalText(r.step).c_str());
  sheet.title_ = DrawLabel(title, Pixels(kTitleMm * 0.7, sheet.dpi_));
  const int labelHeight = std::max(8, (pitch - gap) * 6 / 10);
  for (int i = 0; i < count; ++i) {
    const auto& [lpi, phase] = strips[static_cast<std::size_t>(i)];
    PitchStrip strip;
    strip.lpi = lpi;
    strip.phase = phase;
    // Phase strips sit 2 * gap lower, the space set aside when `pitch` was computed. With the
    // defaults strip 51 starts at 472 + 51 * 105 + 48 = 5875.
    strip.top = first + i * pitch + (i >= sheet.pitchStrips_ ? 2 * gap : 0);
    strip.height = pitch - gap;
    strip.label =
        i < sheet.pitchStrips_ ? FixedText(lpi, scale) + " LPI" : "phase " + DecimalText(phase);
    strip.labelBitmap = DrawLabel(strip.label, labelHeight);
    strip.white = WhiteColumns(lpi, r.dpi, phase, sheet.stripWidth_);
    sheet.strips_.push_back(std::move(strip));
  }
  return sheet;
}

// Fills `rows` rows of Width() * 3 bytes, starting at sheet row `y`. Each row depends on its
// number alone and the sheet is not changed, so bands may be drawn in any order and of any height.
void PitchTestSheet::RenderRows(int y, int rows, std::uint8_t* rgb) const {
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * 3;
  std::fill_n(rgb, rowBytes * rows, std::uint8_t{255});
  for (int r = 0; r < rows; ++r) {
    const int row = y + r;
    std::uint8_t* line = rgb + r * rowBytes;
    DrawLabelRow(title_, labelLeft_, row - titleTop_, width_, line);
    DrawFiducialsRow(row, line);
    for (const PitchStrip& strip : strips_) {
      if (row < strip.top || row >= strip.top + strip.height) continue;
      for (int x = 0; x < stripWidth_; ++x)
        Paint(line + static_cast<std::size_t>(stripLeft_ + x) * 3, strip.white[x] ? 255 : 0);
      // Centres the label on its strip. Passing stripLeft_ as the width cuts a long label off
      // before it can run into the strip's pattern.
      const int labelTop = strip.top + (strip.height - strip.labelBitmap.height) / 2;
      DrawLabelRow(strip.labelBitmap, labelLeft_, row - labelTop, stripLeft_, line);
    }
  }
}

// Centres are in edge coordinates, where pixel x covers x to x + 1, so the sheet's right edge is
// width_ itself. They stay unrounded for the JSON, while the diameter is a whole number of pixels.
void PitchTestSheet::PlaceFiducials() {
  const double inset = kFiducialInsetMm * dpi_ / 25.4;
  const double right = width_ - inset;
  const double bottom = height_ - inset;
  const int diameter = Pixels(kFiducialMm, dpi_);
  fiducials_ = {
      {"top-left", inset, inset, diameter},     {"top-middle", width_ / 2.0, inset, diameter},
      {"top-right", right, inset, diameter},    {"left-middle", inset, height_ / 2.0, diameter},
      {"bottom-left", inset, bottom, diameter}, {"bottom-right", right, bottom, diameter}};
}

void PitchTestSheet::DrawFiducialsRow(int row, std::uint8_t* line) const {
  for (const Fiducial& mark : fiducials_) {
    const double r = mark.diameter / 2.0;
    const double dy = row + 0.5 - mark.y;
    if (std::fabs(dy) >= r) continue;
    // Half the chord of the circle at this row's centre. A pixel is black when its own centre, x +
    // 0.5, lies on the chord: with x = 165.354, diameter 118 and row 165 of the top-left disc,
    // columns 106 to 223 are painted, 118 in all.
    const double half = std::sqrt(r * r - dy * dy);
    const int from = std::max(0, static_cast<int>(std::ceil(mark.x - half - 0.5)));
    const int to = std::min(width_, static_cast<int>(std::floor(mark.x + half - 0.5)) + 1);
    for (int x = from; x < to; ++x) Paint(line + static_cast<std::size_t>(x) * 3, 0);
  }
}

// Strings go in without escaping, so labels and mark names must hold no quotes or backslashes.
// Strips keep their order, LPI strips first, and `kind` follows from the index.
std::string PitchTestSheet::LayoutJson() const {
  std::string json =
      "{\"kind\": \"guvkit pitch test\", \"version\": 1, \"dpi\": " + DecimalText(request_.dpi) +
      ", \"width\": " + std::to_string(width_) + ", \"height\": " + std::to_string(height_) +
      ", \"nominal_lpi\": " + DecimalText(request_.nominal) +
      ", \"range\": " + DecimalText(request_.range) + ", \"step\": " + DecimalText(request_.step) +
      ", \"phase_step\": " + DecimalText(request_.phaseStep) +
      ", \"views\": [\"black\", \"white\"], \"strips\": [";
  for (std::size_t i = 0; i < strips_.size(); ++i) {
    const PitchStrip& s = strips_[i];
    char text[256];
    std::snprintf(text, sizeof text,
                  "%s{\"kind\": \"%s\", \"lpi\": %s, \"phase\": %s, \"left\": %d, \"top\": %d, "
                  "\"width\": %d, \"height\": %d, \"label\": \"%s\"}",
                  i ? ", " : "", static_cast<int>(i) < pitchStrips_ ? "pitch" : "phase",
                  DecimalText(s.lpi).c_str(), DecimalText(s.phase).c_str(), stripLeft_, s.top,
                  stripWidth_, s.height, s.label.c_str());
    json += text;
  }
  json += "], \"fiducials\": [";
  for (std::size_t i = 0; i < fiducials_.size(); ++i) {
    const Fiducial& f = fiducials_[i];
    char text[160];
    std::snprintf(text, sizeof text,
                  "%s{\"name\": \"%s\", \"x\": %.3f, \"y\": %.3f, \"diameter\": %d}", i ? ", " : "",
                  f.name.c_str(), f.x, f.y, f.diameter);
    json += text;
  }
  return json + "]}";
}

}  // namespace print
