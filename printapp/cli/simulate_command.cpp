// guvkit-lenticular simulate: what a flatbed scanner makes of a print with a lens sheet on it.
#include <cstdio>

#include "platform/codec/decode.h"
#include "print/grey_raster.h"
#include "print/print_info.h"
#include "print/print_output.h"
#include "print/scan_simulator.h"
#include "printapp/cli/command_line.h"
#include "printapp/cli/interlace_command.h"
#include "printapp/cli/lens_options.h"
#include "printapp/cli/progress_bar.h"

namespace printapp {

namespace {

const std::vector<OptionSpec> kSimulateOptions = {
    {"output", "FILE", "the scan to write (-o): .png, .tif/.tiff or .jpg/.jpeg"},
    {"lpi", "LPI", "the lens sheet's pitch; required"},
    {"phase", "F", "where its lens centres lie: at (i + F) pitches from the print's left edge"},
    {"slant", "DEGREES", "the lenses' slant, -10 to 10, positive leaning right (default 0)"},
    {"print-dpi", "DPI", "the print's resolution when the file stores none"},
    {"scan-dpi", "DPI", "the scanner's resolution, 50 to 4800 (default 600)"},
    {"blur", "SIGMA", "Gaussian blur of the scanner's optics, 0 to 50 scan pixels (default 0)"},
    {"noise", "PERCENT", "sensor noise, 0 to 50 % of full scale (default 0)"},
    {"rotate", "DEGREES", "the sheets turned on the glass, -10 to 10 (default 0)"},
    {"offset-x", "MM", "the sheets shifted on the glass, -100 to 100 (default 0)"},
    {"offset-y", "MM", "down the glass, -100 to 100 (default 0)"},
    {"scale-error", "PERCENT", "the scanner's true pixel larger by this, -5 to 5 (default 0)"},
    {"view-distance", "MM", "an eye this far away instead of straight down at every point"},
    {"lens-depth", "MM", "the lens's thickness over its refractive index, with --view-distance"},
    {"jpeg-quality", "Q", "1 to 100 for a .jpg scan (default 95)"},
    {"seed", "N", "of the noise (default 1)"},
    {"quiet", "", "no summary"},
    {"help", "", "this text"},
};

constexpr char kSimulateUsage[] =
    "usage: guvkit-lenticular simulate [OPTIONS] --lpi LPI -o SCAN PRINT\n"
    "The scan a flatbed makes of PRINT with a lens sheet of the given pitch, phase and slant\n"
    "laid on it: each lens shows, across its width, the print under its centre. With\n"
    "--view-distance and --lens-depth, the print as an eye that far away sees it.\n\n";

// Serves everything refused before the scan is written, and a scan that cannot be created; a write
// that breaks off returns 1 instead.
int Fail(const std::string& message) {
  std::fprintf(stderr, "guvkit-lenticular simulate: %s\n", message.c_str());
  return kUsageError;
}

// One numeric option as a row of data. low and high apply to the number as typed; scale is
// multiplied in afterwards, for the fallback too. A --noise of 2 is checked against 0 to 50 and
// stored as 0.02. target is not owned and must outlive the row.
struct NumberSpec {
  std::string_view name;
  double fallback, low, high, scale;
  double* target;
};

// Stops at the first bad option. The targets of the rows before it are already written by then, so
// the caller must not go on with them after false.
bool ReadNumbers(const ParsedLine& line, const std::vector<NumberSpec>& specs,
                 UsageFailure* failure) {
  for (const NumberSpec& spec : specs) {
    const auto value = NumberOption(line, spec.name, spec.fallback, spec.low, spec.high, failure);
    if (!value) return false;
    *spec.target = *value * spec.scale;
  }
  return true;
}

}  // namespace

int RunSimulate(const std::vector<std::string>& args) {
  UsageFailure failure;
  const std::optional<ParsedLine> line = ParseLine(args, kSimulateOptions, &failure);
  if (!line) return Fail(failure.message);
  if (line->Has("help")) {
    std::printf("%s%s", kSimulateUsage, OptionsHelp(kSimulateOptions).c_str());
    return 0;
  }
  if (line->arguments.size() != 1) return Fail("name one print file to look at");
  // Has to be asked here, because the row for lpi below carries a fallback of 60 that would
  // otherwise stand in unnoticed.
  if (!line->Has("lpi")) return Fail("--lpi is required (the lens sheet's pitch)");
  // The two sides differ exactly when one of the options is given without the other.
  if (line->Has("view-distance") != line->Has("lens-depth"))
    return Fail("--view-distance and --lens-depth go together");
  print::LensSheet lens;
  print::ScanSettings scan;
  double printDpi = 0;
  // The columns are name, fallback, low, high, scale and target. The targets point into lens, scan
  // and printDpi, which therefore have to be declared before the table. The percentages have a
  // scale of 0.01 and the rest 1.
  const std::vector<NumberSpec> numbers = {
      {"lpi", 60, 1, 2000, 1, &lens.lpi},
      {"phase", 0, 0, 1, 1, &lens.phase},
      {"slant", 0, -10, 10, 1, &lens.slantDeg},
      {"view-distance", 0, 10, 100000, 1, &lens.viewDistanceMm},
      {"lens-depth", 0, 0, 100, 1, &lens.depthMm},
      {"print-dpi", 0, 0, 100000, 1, &printDpi},
      {"scan-dpi", 600, 50, 4800, 1, &scan.dpi},
      {"blur", 0, 0, 50, 1, &scan.blurSigma},
      {"noise", 0, 0, 50, 0.01, &scan.noise},
      {"rotate", 0, -10, 10, 1, &scan.rotationDeg},
      {"offset-x", 0, -100, 100, 1, &scan.offsetXMm},
      {"offset-y", 0, -100, 100, 1, &scan.offsetYMm},
      {"scale-error", 0, -5, 5, 0.01, &scan.scaleErrorX},
  };
  if (!ReadNumbers(*line, numbers, &failure)) return Fail(failure.message);
  // One option sets both axes, so this must follow ReadNumbers. A --scale-error of 0.5 ends up as
  // 0.005 in each.
  scan.scaleErrorY = scan.scaleErrorX;
  const auto quality = IntegerOption(*line, "jpeg-quality", 95, 1, 100, &failure);
  const auto seed = IntegerOption(*line, "seed", 1, 0, 2147483647, &failure);
  // Both options are read before either is tested, so if both are bad, the message for the seed
  // replaces the one for the quality.
  if (!quality || !seed) return Fail(failure.message);
  // The range starts at 0, so the cast to an unsigned type never meets a negative number.
  scan.seed = static_cast<std::uint64_t>(*seed);
  const auto output = line->Value("output");
  if (!output) return Fail("-o FILE is required (the scan to write)");
  const auto format = print::PrintFormatOf(*output);
  if (!format)
    return Fail(BadValue("output", *output, "must end in .png, .tif, .tiff, .jpg or .jpeg"));

  const std::string& path = line->arguments[0];
  std::string why;
  // No information is not an error in itself: info only serves to find the resolution, and
  // --print-dpi can supply that. A picture that cannot be decoded does end the run.
  const auto info = print::ReadPrintFileInfo(path, &why);
  const auto picture = platform::codec::DecodePictureFile(path);
  if (!picture) return Fail(path + ": not a picture this program reads");
  // A resolution given with --print-dpi wins over the one in the file. 0 passes the range check of
  // --print-dpi and counts as not given, so the file is then asked, and if it has none the run
  // ends.
  if (printDpi <= 0 && info && info->dpiX > 0) printDpi = info->dpiX;
  if (printDpi <= 0) return Fail(path + " stores no resolution: give it with --print-dpi");
  // This variable shares its name with the namespace. print:: still works below, because lookup of
  // a name before :: ignores variables.
  const print::GreyRaster print = print::GreyOf(*picture, printDpi, printDpi);
  const print::GreyRaster seen = print::SimulateScan(print, lens, scan);
  const print::PrintOutput out{
      *output, *format, {seen.width, seen.height, scan.dpi, scan.dpi, "", *quality}, 1};
  // Hands out rows y to y + rows - 1, each grey value repeated for red, green and blue, so rgb
  // must have room for 3 * rows * width bytes. At a width of 100, row 2 starts at grey value 200.
  // seen is captured by reference and must outlive the writing.
  const auto render = [&seen](int y, int rows, std::uint8_t* rgb) {
    const std::uint8_t* grey = seen.pixels.data() + static_cast<std::size_t>(y) * seen.width;
    for (std::size_t i = 0; i < static_cast<std::size_t>(rows) * seen.width; ++i)
      rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = grey[i];
  };
  // ProgressBar(true) gives an empty callback, so no bar is drawn here even without --quiet, which
  // only drops the summary.
  switch (print::WritePrintFile(out, render, ProgressBar(true), &why)) {
    case print::WriteOutcome::kWritten:
      break;
    case print::WriteOutcome::kCannotCreate:
      return Fail(why);
    case print::WriteOutcome::kFailed:
      std::fprintf(stderr, "guvkit-lenticular simulate: %s\n", why.c_str());
      return 1;
  }
  if (!line->Has("quiet"))
    std::printf("wrote %s: %d x %d pixels at %g dpi, the print through a %g LPI lens\n",
                output->c_str(), seen.width, seen.height, scan.dpi, lens.lpi);
  return 0;
}

}  // namespace printapp
