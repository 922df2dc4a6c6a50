// guvkit-lenticular calibrate: the lens sheet's pitch, phase and slant measured from a scan of
// a pitch-test sheet seen through it.
#include <cstdio>

#include "platform/codec/decode.h"
#include "print/grey_raster.h"
#include "print/lens_calibration.h"
#include "print/print_info.h"
#include "printapp/cli/command_line.h"
#include "printapp/cli/interlace_command.h"
#include "printapp/cli/lens_options.h"

namespace printapp {

namespace {

// An empty second field marks a flag: json and help take no value, while the others consume one.
const std::vector<OptionSpec> kCalibrateOptions = {
    {"sheet", "SIDECAR", "the sheet's layout, NAME.pitch-test.json beside it; required"},
    {"view-distance", "MM", "where the eye will be, for the LPI to print at"},
    {"lens-depth", "MM", "the lens's thickness over its refractive index (about 0.5 mm)"},
    {"json", "", "the result as JSON on stdout"},
    {"help", "", "this text"},
};

constexpr char kCalibrateUsage[] =
    "usage: guvkit-lenticular calibrate [OPTIONS] --sheet SIDECAR SCAN\n"
    "Lay the lens sheet on a printed pitch-test sheet, scan both (any resolution, square to\n"
    "the glass within a few degrees) and name the scan and the sheet's layout: the lens's\n"
    "pitch, phase and slant come out with their uncertainties (about three standard\n"
    "deviations). With --view-distance and --lens-depth, also the LPI to print at for an eye\n"
    "at that distance. A scan that cannot be measured ends with status 2 and says why.\n\n";

// Prints to stderr and returns the status, so a caller can write return Fail(...) and leave stdout
// empty for whoever reads the JSON.
int Fail(const std::string& message) {
  std::fprintf(stderr, "guvkit-lenticular calibrate: %s\n", message.c_str());
  return kUsageError;
}

// A distance of 0 means no viewing position, and both printers then leave out the LPI to print at.
struct Viewing {
  double distanceMm = 0;
  double depthMm = 0;
};

// The readable report. PrintJson gives the same measurements, so a value added to one probably
// belongs in the other.
void PrintText(const print::Calibration& c, const Viewing& view) {
  const print::LensFit& lens = c.lens;
  std::printf("lens pitch   %.4f LPI +- %.4f\n", lens.lpi, lens.lpiUncertainty);
  std::printf("lens phase   %.3f +- %.3f of a lens (interlace with --phase %.3f)\n", lens.phase,
              lens.phaseUncertainty, print::PrintPhaseFor(lens.phase));
  std::printf("lens slant   %+.3f +- %.3f degrees\n", lens.slantDeg, lens.slantUncertainty);
  if (view.distanceMm > 0) {
    // Asking for a lens of 1 LPI yields a bare factor, which then scales both the pitch and its
    // uncertainty. This relies on the print LPI being proportional to the lens LPI.
    const double scale = print::PrintLpiForView(1, view.depthMm, view.distanceMm);
    std::printf("print at     %.4f LPI +- %.4f for an eye %g mm away (lens depth %g mm)\n",
                lens.lpi * scale, lens.lpiUncertainty * scale, view.distanceMm, view.depthMm);
  }
  // Pixels per millimetre times 25.4 is dpi: 23.622 becomes 600.0. Contrast is held as a fraction
  // and shown here as a percentage.
  std::printf(
      "scan         %d fiducial marks (%.3f mm off), turned %+.2f degrees, %.1f dpi; "
      "%d band edges, contrast %.0f %%\n",
      c.sheet.marksFound, c.sheet.residualMm, c.sheet.RotationDeg(), c.sheet.PixelsPerMm() * 25.4,
      lens.edges, 100 * c.contrast);
}

// Writes one object on one line in up to three pieces: the first opens the brace and the last
// closes it, so the optional middle piece has to begin with its own comma. Contrast stays a
// fraction here, unlike in the text report.
void PrintJson(const print::Calibration& c, const Viewing& view) {
  const print::LensFit& lens = c.lens;
  std::printf(
      "{\"lpi\": %.6f, \"lpi_uncertainty\": %.6f, \"phase\": %.5f, \"phase_uncertainty\": %.5f, "
      "\"print_phase\": %.5f, \"slant_deg\": %.5f, \"slant_uncertainty\": %.5f",
      lens.lpi, lens.lpiUncertainty, lens.phase, lens.phaseUncertainty,
      print::PrintPhaseFor(lens.phase), lens.slantDeg, lens.slantUncertainty);
  if (view.distanceMm > 0) {
    const double scale = print::PrintLpiForView(1, view.depthMm, view.distanceMm);
    std::printf(
        ", \"view_distance_mm\": %g, \"lens_depth_mm\": %g, \"print_lpi\": %.6f, "
        "\"print_lpi_uncertainty\": %.6f",
        view.distanceMm, view.depthMm, lens.lpi * scale, lens.lpiUncertainty * scale);
  }
  std::printf(
      ", \"marks\": %d, \"marks_residual_mm\": %.4f, \"rotation_deg\": %.4f, "
      "\"scan_dpi\": %.2f, \"edges\": %d, \"contrast\": %.3f}\n",
      c.sheet.marksFound, c.sheet.residualMm, c.sheet.RotationDeg(), c.sheet.PixelsPerMm() * 25.4,
      lens.edges, c.contrast);
}

}  // namespace

// Checks the whole command line before any file is opened, then reads the sheet's layout, decodes
// the scan, measures it and prints. Each failure on the way returns through Fail with status 2,
// and nothing reaches stdout before the measurement has succeeded.
int RunCalibrate(const std::vector<std::string>& args) {
  UsageFailure failure;
  const std::optional<ParsedLine> line = ParseLine(args, kCalibrateOptions, &failure);
  if (!line) return Fail(failure.message);
  // Comes before the checks for a scan and a sheet, so that --help works alone.
  if (line->Has("help")) {
    std::printf("%s%s", kCalibrateUsage, OptionsHelp(kCalibrateOptions).c_str());
    return 0;
  }
  if (line->arguments.size() != 1) return Fail("name one scan to measure");
  const auto sheetPath = line->Value("sheet");
  if (!sheetPath) return Fail("--sheet SIDECAR is required (the sheet's .pitch-test.json)");
  // One without the other is refused, because the print LPI is computed from both.
  if (line->Has("view-distance") != line->Has("lens-depth"))
    return Fail("--view-distance and --lens-depth go together");
  Viewing view;
  const auto distance = NumberOption(*line, "view-distance", 0, 10, 100000, &failure);
  const auto depth = NumberOption(*line, "lens-depth", 0, 0, 100, &failure);
  if (!distance || !depth) return Fail(failure.message);
  view = {*distance, *depth};

  std::string why;
  // The small layout file is read first, so a wrong --sheet is reported without decoding a large
  // scan.
  const auto layout = print::ReadSheetLayout(*sheetPath, &why);
  if (!layout) return Fail(why);
  const std::string& path = line->arguments[0];
  const auto picture = platform::codec::DecodePictureFile(path);
  if (!picture) return Fail(path + ": not a picture this program reads");
  // Optional: when the file's information cannot be read the run goes on, and the text left in why
  // is not shown.
  const auto info = print::ReadPrintFileInfo(path, &why);
  // 0 stands for an unknown resolution. The horizontal value is passed for both axes below.
  const double dpi = info && info->dpiX > 0 ? info->dpiX : 0;
  const auto result = print::CalibrateScan(print::GreyOf(*picture, dpi, dpi), *layout);
  // The result holds either the reason the scan could not be measured, as a string, or the
  // calibration. Once the string is ruled out, the std::get below cannot throw.
  if (const auto* reason = std::get_if<std::string>(&result)) return Fail(path + ": " + *reason);
  const auto& calibration = std::get<print::Calibration>(result);
  if (line->Has("json"))
    PrintJson(calibration, view);
  else
    PrintText(calibration, view);
  return 0;
}

}  // namespace printapp
