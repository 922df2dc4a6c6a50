// Which view every printer pixel shows under the lens sheet.
//
// For output column x and row y the position under the lens, in lenses, is
//   u = ((x + 1/2) + (y + 1/2) * t) * LPI / DPIx + phase,   t = tan(slant) * DPIx / DPIy
// (t < 0 leans the lenses left), and the pixel shows view floor(frac(u) * N), or N - 1 - that
// when the order is reversed. LPI, DPIx and phase are the decimals the user wrote and t is
// held as a multiple of 2^-32 (Tangent()), so u is a rational number: the grid computes it
// in 128-bit integers over one common denominator, and the view of every pixel of any print
// up to 2^21 pixels a side is exact, with no drift along a row however long.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "print/exact_decimal.h"

namespace print {

struct LensSettings {
  ExactDecimal lpi{60, 0};    // lenses per inch across the sheet
  ExactDecimal dpiX{600, 0};  // printer pixels per inch along a row
  ExactDecimal dpiY{600, 0};  // and down a column
  ExactDecimal phase{0, 0};   // where the first lens starts, in lenses, 0 <= phase < 1
  double slantDegrees = 0;    // lens axis against the columns; negative leans left
  int views = 2;
  bool reversed = false;
};

// The limits a LensSettings must keep (Check below says which one it breaks).
inline constexpr int kMaxViews = 256;
inline constexpr int kMaxSide = 1 << 21;
inline constexpr double kMaxSlantDegrees = 45;

// nullopt when the settings are inside the limits, else a sentence naming the value.
std::optional<std::string> CheckLensSettings(const LensSettings& settings);

// The slant's tangent as the grid uses it: tan(slant) * DPIx / DPIy rounded to a multiple of
// 2^-32, given as that multiple.
std::int64_t SlantTangentTicks(const LensSettings& settings);
inline constexpr int kTangentBits = 32;

// One covered share of a pixel: view `view` takes `weight` of it.
struct ViewShare {
  int view;
  double weight;
};

class LensGrid {
 public:
  // The settings must pass CheckLensSettings.
  explicit LensGrid(const LensSettings& settings);

  int Views() const { return views_; }
  // The view of every pixel of row y, columns 0 to width - 1.
  void ViewsOfRow(int y, int width, std::uint16_t* views) const;
  int ViewAt(int x, int y) const;
  // frac(u) at the pixel's centre, as a double (for blending and simulations).
  double LensFraction(int x, int y) const;
  // How far u moves from one column to the next, in lenses.
  double LensesPerPixel() const { return lensesPerPixel_; }
  // The shares of the views that the pixel's interval of u (one column wide, centred on
  // the pixel's u) covers, in the order met; the weights add up to 1.
  void BlendOfPixel(int x, int y, std::vector<ViewShare>* shares) const;
  // The view a lens fraction f (0 <= f < 1) shows, with the grid's order.
  int ViewOfFraction(double f) const;

 private:
  using Wide = __int128;
  Wide RowStart(int y) const;  // u's numerator at (0, y), reduced modulo the denominator
  int Ordered(int view) const { return reversed_ ? views_ - 1 - view : view; }

  int views_;
  bool reversed_;
  Wide denominator_;  // Q: u = numerator / Q
  Wide columnStep_;   // what the numerator gains per column, reduced modulo Q
  Wide rowFactor_;    // a * 10^qx * 10^r, the factor of the bracket
  Wide phaseTerm_;    // the phase over Q
  std::int64_t tangentTicks_;
  std::vector<Wide> thresholds_;  // ceil(j * Q / N), j = 0..N
  double lensesPerPixel_;
};

}  // namespace print
