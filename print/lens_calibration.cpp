/*
 * Measures a lens from a scan in stages, each using the one before: find the sheet, read its beat
 * profiles, fit the lens. The fit is then judged by contrast and by uncertainty, and a failure
 * returns its reason as text.
 */
#include "print/lens_calibration.h"

#include <cmath>
#include <cstdio>

#include "print/beat_profiles.h"

namespace print {

namespace {

// A square wave's fundamental is 4 / pi of its half-swing: the beat of a sharp scan has
// b1 = (2 / pi) (paper - ink).
constexpr double kMinContrast = 0.25;
// In LPI, held against the fit's uncertainty of at least three standard deviations.
constexpr double kMaxLpiUncertainty = 0.05;

std::string TooBlurred(double contrast) {
  char text[200];
  std::snprintf(text, sizeof text,
                "the scan is too blurred to see the bands: they keep %.0f %% of the sheet's "
                "contrast (at least %.0f %% is needed)",
                100 * contrast, 100 * kMinContrast);
  return text;
}

}  // namespace

std::variant<Calibration, std::string> CalibrateScan(const GreyRaster& scan,
                                                     const SheetLayout& layout) {
  auto found = FindSheet(scan, layout);
  if (auto* why = std::get_if<std::string>(&found)) return *why;
  Calibration calibration;
  calibration.sheet = std::get<SheetInScan>(found);
  const std::vector<BeatProfile> profiles = ReadBeatProfiles(scan, calibration.sheet, layout);
  const std::optional<LensFit> fit = FitLens(profiles, layout.dpi);
  // With paper at 230 and ink at 30 the swing is about 127, so a beat amplitude of 60 is a
  // contrast of 0.47.
  const double swing = 2 / M_PI * (calibration.sheet.paper - calibration.sheet.ink);
  if (!fit) return TooBlurred(0);
  calibration.lens = *fit;
  calibration.contrast = fit->beatAmplitude / swing;
  if (calibration.contrast < kMinContrast) return TooBlurred(calibration.contrast);
  if (fit->lpiUncertainty > kMaxLpiUncertainty) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "the bands cannot be measured: the fit leaves the LPI uncertain by %.3f "
                  "(noise or damage on the scan?)",
                  fit->lpiUncertainty);
    return std::string(text);
  }
  return calibration;
}

// A 60 LPI lens of depth 3 mm seen from 300 mm needs 60 / 1.01, about 59.41; the distance must not
// be zero.
double PrintLpiForView(double lensLpi, double depthMm, double distanceMm) {
  return lensLpi / (1 + depthMm / distanceMm);
}

double PrintPhaseFor(double lensPhase) {
  const double phase = 0.5 - lensPhase;
  // Brings a negative phase back up: 0.75 gives -0.25, which becomes 0.75.
  return phase - std::floor(phase);
}

}  // namespace print
