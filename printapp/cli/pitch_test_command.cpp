// guvkit-lenticular pitch-test: a sheet of strips at LPIs around the nominal one.
#include <cstdio>
#include <thread>

#include "print/pitch_test.h"
#include "print/pitch_test_files.h"
#include "printapp/cli/command_line.h"
#include "printapp/cli/interlace_command.h"
#include "printapp/cli/lens_options.h"
#include "printapp/cli/progress_bar.h"

namespace printapp {

namespace {

const std::vector<OptionSpec> kPitchTestOptions = {
    {"output", "FILE", "the sheet to write (-o): .png, .tif/.tiff or .jpg/.jpeg"},
    {"dpi", "DPI", "printer resolution (default 600)"},
    {"lpi", "LPI", "the nominal lens pitch (default 60)"},
    {"range", "LPI", "strips from LPI - range to LPI + range (default 0.5)"},
    {"step", "LPI", "between two strips (default 0.02)"},
    {"phase-step", "F", "between two phase strips, in lenses (default 0.125)"},
    {"sheet", "A4|A3|Letter|WxH", "sheet size, WxH in millimetres (default A4)"},
    {"threads", "N", "threads to render on (default: all cores)"},
    {"quiet", "", "no progress bar, no summary"},
    {"help", "", "this text"},
};

constexpr char kPitchTestUsage[] =
    "usage: guvkit-lenticular pitch-test [OPTIONS] -o FILE\n"
    "A sheet of strips, each interlacing black and white at its own LPI (its label beside\n"
    "it), and a block of phase strips at the nominal LPI. Print it at DPI, lay the lens on\n"
    "it: the strip that flips whole from black to white names the lens's pitch.\n\n";

// Serves bad input and a sheet that cannot be created. A write that breaks off is reported in
// RunPitchTest itself, which then returns 1.
int Fail(const std::string& message) {
  std::fprintf(stderr, "guvkit-lenticular pitch-test: %s\n", message.c_str());
  return kUsageError;
}

// The values already in the request serve as the fallbacks, so it must come in with its defaults.
// On false it may be partly filled, as the resolution is stored before the other options are read,
// and the caller has to drop it.
bool ReadRequest(const ParsedLine& line, print::PitchTestRequest* request, UsageFailure* failure) {
  print::ExactDecimal dpiY;
  if (!DpiOption(line, &request->dpi, &dpiY, failure)) return false;
  const auto nominal = DecimalOption(line, "lpi", request->nominal, 0, true, 9999, 4,
                                     "the nominal pitch must be more than 0 and below 10000 "
                                     "LPI, with at most 4 decimals",
                                     failure);
  if (!nominal) return false;
  // A range of 0 is accepted, while a step of 0 is refused below: steps of 0 would never lead from
  // LPI - range to LPI + range. The documented defaults, 0.5 and 0.02, span 1 LPI in 50 steps.
  const auto range = DecimalOption(line, "range", request->range, 0, false, 1000, 4,
                                   "the range must be 0 to 1000 LPI, at most 4 decimals", failure);
  if (!range) return false;
  const auto step = DecimalOption(line, "step", request->step, 0, true, 1000, 4,
                                  "the step must be more than 0 LPI, at most 4 decimals", failure);
  if (!step) return false;
  // Counted in lenses, so 1, the largest value allowed, is a whole lens, and 0.125 divides a lens
  // into eight steps.
  const auto phaseStep = DecimalOption(line, "phase-step", request->phaseStep, 0, true, 1, 4,
                                       "the phase step must be more than 0 and at most 1", failure);
  if (!phaseStep) return false;
  // Stored only after all four numbers have passed.
  request->nominal = *nominal;
  request->range = *range;
  request->step = *step;
  request->phaseStep = *phaseStep;
  if (const auto sheet = line.Value("sheet")) {
    // ParseSheetSize takes both the names and WxH; without --sheet the request keeps the sheet it
    // came with.
    const auto size = print::ParseSheetSize(*sheet);
    if (!size) {
      failure->message = BadValue("sheet", *sheet,
                                  "must be A4, A3, Letter or WxH in millimetres "
                                  "(20 to 5000 each)");
      return false;
    }
    request->sheet = *size;
  }
  return true;
}

}  // namespace

int RunPitchTest(const std::vector<std::string>& args) {
  UsageFailure failure;
  const std::optional<ParsedLine> line = ParseLine(args, kPitchTestOptions, &failure);
  if (!line) return Fail(failure.message);
  if (line->Has("help")) {
    std::printf("%s%s", kPitchTestUsage, OptionsHelp(kPitchTestOptions).c_str());
    return 0;
  }
  // This command reads no pictures, so a stray word is refused instead of being dropped silently.
  // The message names the first one.
  if (!line->arguments.empty()) return Fail("unexpected argument '" + line->arguments[0] + "'");
  print::PitchTestRequest request;
  if (!ReadRequest(*line, &request, &failure)) return Fail(failure.message);
  const auto threads = IntegerOption(
      *line, "threads", static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), 1,
      1024, &failure);
  if (!threads) return Fail(failure.message);
  const auto output = line->Value("output");
  if (!output) return Fail("-o FILE is required (the sheet to write)");
  // The format follows from the file name and is settled before the sheet is made, so an unusable
  // ending costs no work.
  const auto format = print::PrintFormatOf(*output);
  if (!format)
    return Fail(BadValue("output", *output, "must end in .png, .tif, .tiff, .jpg or .jpeg"));

  // Make returns either a sheet or a text saying why there is none. The text must be looked for
  // first, since std::get throws when the variant holds the other type.
  auto made = print::PitchTestSheet::Make(request);
  if (auto* why = std::get_if<std::string>(&made)) return Fail(*why);
  // Refers into made, which must stay alive until the summary has been printed.
  const print::PitchTestSheet& sheet = std::get<print::PitchTestSheet>(made);
  std::string why;
  const bool quiet = line->Has("quiet");
  // Writes the sheet and beside it the layout file, whose name PitchTestSidecarPath derives from
  // the output path. The summary calls the same function, so the name it prints is the one derived
  // there.
  switch (print::WritePitchTestFiles(sheet, *output, *format, *threads, ProgressBar(quiet), &why)) {
    case print::WriteOutcome::kWritten:
      break;
    case print::WriteOutcome::kCannotCreate:
      return Fail(why);
    case print::WriteOutcome::kFailed:
      std::fprintf(stderr, "guvkit-lenticular pitch-test: %s\n", why.c_str());
      return 1;
  }
  // Strips() holds both kinds, so the phase strips are what remains after the pitch strips: 59
  // strips with 51 pitch strips leave 8. The cast keeps the subtraction in size_t, which %zu
  // expects.
  if (!quiet)
    std::printf(
        "wrote %s: %d x %d pixels at %s dpi, %d pitch strips and %zu phase strips\n"
        "and its layout (strips and fiducial marks) in %s\n",
        output->c_str(), sheet.Width(), sheet.Height(), print::DecimalText(request.dpi).c_str(),
        sheet.PitchStripCount(),
        sheet.Strips().size() - static_cast<std::size_t>(sheet.PitchStripCount()),
        print::PitchTestSidecarPath(*output).c_str());
  return 0;
}

}  // namespace printapp
