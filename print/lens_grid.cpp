/*
 * Turns pixels into views by exact integer arithmetic. The constructor puts pitch, slant and phase
 * over one denominator Q without checking them, so CheckLensSettings must pass first. RowStart
 * gives a row's numerator at column 0, and each further column adds columnStep_. ViewsOfRow adds
 * step by step and ViewAt multiplies, yet both agree because nothing is rounded. LensFraction and
 * BlendOfPixel go over to floating point only after that reduction.
 */
#include "print/lens_grid.h"

#include <cmath>
#include <numbers>

namespace print {

namespace {

using Wide = __int128;

constexpr std::int64_t kMaxLpiDigits = 10'000'000'000;  // 10^10
constexpr std::int64_t kMaxDpiDigits = 10'000'000;      // 10^7
constexpr int kMaxDpiScale = 2;

// C++'s % takes the sign of the dividend, and a negative slant can make the numerator negative: -1
// modulo 5 must give 4, not -1. The modulus must be positive.
Wide FloorMod(Wide value, Wide modulus) {
  const Wide rest = value % modulus;
  return rest < 0 ? rest + modulus : rest;
}

Wide TenTo(int power) {
  Wide result = 1;
  for (int i = 0; i < power; ++i) result *= 10;
  return result;
}

std::string Number(const ExactDecimal& value) {
  return DecimalText(value);
}

}  // namespace

std::optional<std::string> CheckLensSettings(const LensSettings& s) {
  if (s.lpi.digits <= 0 || s.lpi.digits >= kMaxLpiDigits)
    return "the lens pitch " + Number(s.lpi) + " LPI must be more than 0 and below 10000";
  for (const ExactDecimal* dpi : {&s.dpiX, &s.dpiY}) {
    if (dpi->digits <= 0 || dpi->digits >= kMaxDpiDigits || dpi->scale > kMaxDpiScale ||
        dpi->Value() > 100000)
      return "the printer resolution " + Number(*dpi) +
             " DPI must be more than 0 and at most 100000, with at most 2 decimals";
  }
  // Compared as integers, so nothing is rounded: 0.25 is 25 against 100.
  if (s.phase.digits < 0 || s.phase.digits >= s.phase.PowerOfTen())
    return "the phase " + Number(s.phase) +
           " must be at least 0 and below 1 (a fraction of a lens)";
  // NaN compares false with everything, so without isfinite it would pass the range test.
  if (!std::isfinite(s.slantDegrees) || std::fabs(s.slantDegrees) >= kMaxSlantDegrees)
    return "the slant must be a number of degrees between -45 and 45";
  if (s.views < 1 || s.views > kMaxViews)
    return "the number of views " + std::to_string(s.views) + " must be from 1 to 256";
  const double ratio = s.dpiX.Value() / s.dpiY.Value();
  if (ratio > 16 || ratio < 1.0 / 16)
    return "the printer's x and y resolutions may differ by a factor of 16 at most";
  return std::nullopt;
}

std::int64_t SlantTangentTicks(const LensSettings& s) {
  const double tangent =
      std::tan(s.slantDegrees * std::numbers::pi / 180) * s.dpiX.Value() / s.dpiY.Value();
  // A tangent of 0.25 becomes 2^30 ticks. This is the only rounding before the integer arithmetic.
  return std::llround(std::ldexp(tangent, kTangentBits));
}

// u = a/10^p * [((2x+1) * 2^k + (2y+1) * tm) * 10^qx / (2^(k+1) * bx)] + c/10^r, over
// Q = 2^(k+1) * bx * 10^p * 10^r.
LensGrid::LensGrid(const LensSettings& s)
    : views_(s.views), reversed_(s.reversed), tangentTicks_(SlantTangentTicks(s)) {
  const Wide a = s.lpi.digits;
  const Wide bx = s.dpiX.digits;
  const Wide c = s.phase.digits;
  const Wide two_k1 = Wide{1} << (kTangentBits + 1);
  // For 60 LPI at 600 DPI with no phase, Q is 2^33 * 600 and the column step 2^33 * 60, a tenth of
  // Q: ten pixels to a lens.
  denominator_ = two_k1 * bx * TenTo(s.lpi.scale) * TenTo(s.phase.scale);
  rowFactor_ = a * TenTo(s.dpiX.scale) * TenTo(s.phase.scale);
  phaseTerm_ = c * two_k1 * bx * TenTo(s.lpi.scale);
  // Whole lenses gained per column don't change the view. Dropping them keeps the step below Q,
  // which ViewsOfRow relies on.
  columnStep_ = FloorMod(rowFactor_ * 2 * (Wide{1} << kTangentBits), denominator_);
  thresholds_.resize(static_cast<std::size_t>(views_) + 1);
  // Rounded up so that rest >= threshold j exactly when floor(rest * N / Q) >= j. With Q = 10 and
  // N = 3 they are 0, 4, 7, 10, and a rest of 6 gives view 1. The last one equals Q, which stops
  // the scans in ViewsOfRow.
  for (int j = 0; j <= views_; ++j)
    thresholds_[static_cast<std::size_t>(j)] = (j * denominator_ + views_ - 1) / views_;
  lensesPerPixel_ = s.lpi.Value() / s.dpiX.Value();
}

Wide LensGrid::RowStart(int y) const {
  const Wide bracket = (Wide{1} << kTangentBits) + Wide{2 * y + 1} * tangentTicks_;
  return FloorMod(rowFactor_ * bracket + phaseTerm_, denominator_);
}

void LensGrid::ViewsOfRow(int y, int width, std::uint16_t* views) const {
  Wide rest = RowStart(y);
  int view = 0;
  while (rest >= thresholds_[static_cast<std::size_t>(view) + 1]) ++view;
  for (int x = 0; x < width; ++x) {
    views[x] = static_cast<std::uint16_t>(Ordered(view));
    rest += columnStep_;
    // Both terms are below Q, so one subtraction is enough. Only a wrap can lower the view;
    // otherwise the scan goes on from the current one.
    if (rest >= denominator_) {
      rest -= denominator_;
      view = 0;
    }
    while (rest >= thresholds_[static_cast<std::size_t>(view) + 1]) ++view;
  }
}

int LensGrid::ViewAt(int x, int y) const {
  const Wide rest = FloorMod(RowStart(y) + Wide{x} * columnStep_, denominator_);
  return Ordered(static_cast<int>(rest * views_ / denominator_));
}

double LensGrid::LensFraction(int x, int y) const {
  const Wide rest = FloorMod(RowStart(y) + Wide{x} * columnStep_, denominator_);
  return static_cast<double>(static_cast<long double>(rest) /
                             static_cast<long double>(denominator_));
}

int LensGrid::ViewOfFraction(double f) const {
  const int view = std::min(views_ - 1, std::max(0, static_cast<int>(std::floor(f * views_))));
  return Ordered(view);
}

// With 2 views, a width of 0.1 and a centre at 0.02, the interval runs from -0.03 to 0.07: strip
// -1 gives view 1 a weight of 0.3, strip 0 gives view 0 a weight of 0.7.
void LensGrid::BlendOfPixel(int x, int y, std::vector<ViewShare>* shares) const {
  shares->clear();
  const double width = lensesPerPixel_;
  const double centre = LensFraction(x, y);
  const double begin = centre - width / 2;
  const double end = centre + width / 2;
  // Walk the view strips of width 1/N that [begin, end) crosses, across lens edges too;
  // strip m starts at m / N and shows view m mod N.
  const double strip = 1.0 / views_;
  for (long m = static_cast<long>(std::floor(begin * views_)); m * strip < end; ++m) {
    const double covered = std::min(end, (m + 1) * strip) - std::max(begin, m * strip);
    if (covered <= 0) continue;
    // The second % is needed because m is negative when the interval starts before the lens edge.
    const int view = Ordered(static_cast<int>(((m % views_) + views_) % views_));
    bool merged = false;
    // A pixel wide enough to meet a view again in the next lens adds to its share, so each view is
    // listed once.
    for (ViewShare& share : *shares) {
      if (share.view == view) {
        share.weight += covered / width;
        merged = true;
      }
    }
    if (!merged) shares->push_back({view, covered / width});
  }
}

}  // namespace print
