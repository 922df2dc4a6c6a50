// guvkit-lenticular interlace: views to a print file.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "print/interlacer.h"
#include "print/print_output.h"
#include "print/print_size.h"
#include "printapp/cli/command_line.h"
#include "printapp/cli/interlace_command.h"
#include "printapp/cli/lens_options.h"
#include "printapp/cli/progress_bar.h"

namespace printapp {

namespace {

// ParseLine takes this table to read the words, and OptionsHelp prints it. The functions below
// look options up by the same strings, so a name changed here must change there too. The entries
// with an empty second field are flags, asked for with Has alone.
const std::vector<OptionSpec> kInterlaceOptions = {
    {"output", "FILE", "the print to write (-o): .png, .tif/.tiff or .jpg/.jpeg"},
    {"lpi", "LPI", "lens pitch in lenses per inch, any decimals (60.12); required"},
    {"dpi", "DPI[xDPI]", "printer resolution, x and y (default 600)"},
    {"size", "WxH[mm|in|px]", "print size (default millimetres); required"},
    {"phase", "F", "where the first lens starts, in lenses, 0 <= F < 1 (default 0)"},
    {"slant", "DEGREES", "lens slant against the columns, -45 to 45 (default 0)"},
    {"lean", "left|right", "which way the slant leans (default: by the slant's sign, + right)"},
    {"side-by-side", "N", "the one view file holds N views side by side, left first"},
    {"folder", "DIR", "take every picture of DIR as a view, in natural name order"},
    {"reverse", "", "take the views in the opposite order"},
    {"blend", "", "mix the two views a pixel straddles by the covered fractions"},
    {"fit", "cover|contain|stretch", "how a view fills the print (default cover)"},
    {"background", "RRGGBB", "colour beside contained views (default FFFFFF)"},
    {"kernel", "NAME", "nearest, bli-guv, bci-guv, bli-1, bli-2, lanczos3 (default)"},
    {"marks", "", "a margin with crop marks and registration strips"},
    {"jpeg-quality", "Q", "1 to 100 (default 95)"},
    {"threads", "N", "threads to render on (default: all cores)"},
    {"quiet", "", "no progress bar, no summary"},
    {"help", "", "this text"},
};

constexpr char kInterlaceUsage[] =
    "usage: guvkit-lenticular interlace [OPTIONS] --lpi LPI --size WxH -o FILE VIEW...\n"
    "       guvkit-lenticular interlace [OPTIONS] --side-by-side N ... PAIR_FILE\n"
    "       guvkit-lenticular interlace [OPTIONS] --folder DIR ...\n"
    "Interlaces N views for a lens sheet of the given pitch, at the printer's resolution.\n\n";

// Returns the status as well as printing, so a caller can end with return Fail(...). A write that
// breaks off midway does not come through here, because it has to end with 1 and not with
// kUsageError.
int Fail(const std::string& message) {
  std::fprintf(stderr, "guvkit-lenticular interlace: %s\n", message.c_str());
  return kUsageError;
}

// hardware_concurrency may return 0 when the core count is unknown. Raising that to 1 keeps the
// default within the 1 to 1024 that ReadRendering accepts for --threads.
int DefaultThreads() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The lens options into job.lens; false with *failure set for a bad one.
bool ReadLens(const ParsedLine& line, print::PrintJob* job, UsageFailure* failure) {
  // This has to be asked before DecimalOption, which returns its fallback unchecked for an absent
  // option; the empty {} passed below would then become the pitch.
  if (!line.Has("lpi")) {
    failure->message = "--lpi is required (the lens pitch in lenses per inch)";
    return false;
  }
  // The lower bound is open, so 0 is refused. The upper bound is closed, so "below 10000" is
  // written as 9999.999999.
  const auto lpi = DecimalOption(line, "lpi", {}, 0, true, 9999.999999, print::kMaxDecimalScale,
                                 "the lens pitch must be a number more than 0 and below 10000 "
                                 "LPI, in plain decimals",
                                 failure);
  // Read only once the pitch is good, so a bad pitch keeps its own message. 0 is allowed and 1 is
  // not.
  const auto phase =
      lpi ? DecimalOption(line, "phase", {0, 0}, 0, false, 0.999999, print::kMaxDecimalScale,
                          "the phase must be at least 0 and below 1 (lenses)", failure)
          : std::nullopt;
  // DpiOption runs last and only if both numbers passed. It writes straight into the job, and
  // without --dpi it leaves the resolution the job was constructed with.
  if (!lpi || !phase || !DpiOption(line, &job->lens.dpiX, &job->lens.dpiY, failure)) return false;
  job->lens.lpi = *lpi;
  job->lens.phase = *phase;
  if (const auto slant = line.Value("slant")) {
    char* end = nullptr;
    const double degrees = std::strtod(slant->c_str(), &end);
    // Each test catches something the others let through: strtod reads an empty text as 0 with
    // nothing left over, *end catches trailing text as in 10deg, and isfinite catches nan, for
    // which the comparison with 45 is false. 45 and -45 themselves are refused.
    if (slant->empty() || *end || !std::isfinite(degrees) || std::fabs(degrees) >= 45) {
      failure->message = BadValue("slant", *slant,
                                  "the slant must be a number of degrees "
                                  "above -45 and below 45");
      return false;
    }
    job->lens.slantDegrees = degrees;
  }
  if (const auto lean = line.Value("lean")) {
    if (*lean != "left" && *lean != "right") {
      failure->message = BadValue("lean", *lean, "must be left or right");
      return false;
    }
    // --lean replaces the sign of the slant, so this must follow the reading of --slant. A slant
    // of -10 with right becomes 10, and 10 with left becomes -10.
    const double magnitude = std::fabs(job->lens.slantDegrees);
    job->lens.slantDegrees = *lean == "left" ? -magnitude : magnitude;
  }
  job->lens.reversed = line.Has("reverse");
  return true;
}

// Needs the resolution that ReadLens puts in the job, since millimetres and inches become pixels
// through it. Calling it first would size the print by the job's initial dpi.
bool ReadSize(const ParsedLine& line, print::PrintJob* job, UsageFailure* failure) {
  const auto text = line.Value("size");
  if (!text) {
    failure->message = "--size is required (WxH in mm, or with in or px)";
    return false;
  }
  const auto size = print::ParsePrintSize(*text);
  if (!size) {
    failure->message = BadValue("size", *text,
                                "must be WIDTHxHEIGHT with a unit mm (default), "
                                "in or px, both more than 0");
    return false;
  }
  // The pixel counts stay 64 bits wide until CheckPrintPixels has accepted them. Narrowing to int
  // earlier could wrap an enormous size into a plausible one.
  const std::int64_t width = print::PixelsOf(size->width, size->unit, job->lens.dpiX.Value());
  const std::int64_t height = print::PixelsOf(size->height, size->unit, job->lens.dpiY.Value());
  if (const auto why = print::CheckPrintPixels(width, height)) {
    failure->message = BadValue("size", *text, *why);
    return false;
  }
  job->width = static_cast<int>(width);
  job->height = static_cast<int>(height);
  return true;
}

// --fit, --kernel and --background change the job only when given, so otherwise the values
// PrintJob starts with hold. The flags and the thread count are written in every successful run.
bool ReadRendering(const ParsedLine& line, print::PrintJob* job, UsageFailure* failure) {
  if (const auto fit = line.Value("fit")) {
    const auto mode = print::ParseFitMode(*fit);
    if (!mode) {
      failure->message = BadValue("fit", *fit, "must be cover, contain or stretch");
      return false;
    }
    job->fit = *mode;
  }
  if (const auto name = line.Value("kernel")) {
    // The result of the lookup goes into the job before it is tested, so after an unknown name the
    // job has no kernel. The caller must drop the job on false, as RunInterlace does.
    job->kernel = print::FindPrintKernel(*name);
    if (!job->kernel) {
      failure->message = BadValue("kernel", *name,
                                  "must be one of nearest, bli-guv, bci-guv, "
                                  "bli-1, bli-2, lanczos3");
      return false;
    }
  }
  if (const auto colour = line.Value("background")) {
    char* end = nullptr;
    const unsigned long rgb = std::strtoul(colour->c_str(), &end, 16);
    // The length test refuses short forms such as FFF, which strtoul would read without complaint
    // as 0x000FFF. FF8000 becomes 0xFF8000, with the first pair in the highest of the three bytes.
    if (colour->size() != 6 || *end) {
      failure->message = BadValue("background", *colour, "must be six hex digits RRGGBB");
      return false;
    }
    job->background = static_cast<std::uint32_t>(rgb);
  }
  job->blend = line.Has("blend");
  job->marks = line.Has("marks");
  const auto threads = IntegerOption(line, "threads", DefaultThreads(), 1, 1024, failure);
  if (!threads) return false;
  job->threads = *threads;
  return true;
}

// The views come from one source: --folder is looked at first, then --side-by-side, and otherwise
// the arguments are the view files. The result holds either the views or a failure with its
// message, and RunInterlace reads only that.
print::ViewsResult ReadViews(const ParsedLine& line, UsageFailure* failure) {
  if (const auto folder = line.Value("folder")) {
    if (!line.arguments.empty())
      return print::ViewsFailure{"--folder takes no view files beside it"};
    return print::LoadViewFolder(*folder);
  }
  if (line.Has("side-by-side")) {
    const auto count = IntegerOption(line, "side-by-side", 2, 1, print::kMaxViews, failure);
    // The message is copied from failure into the result, because the caller does not look at
    // failure after this call.
    if (!count) return print::ViewsFailure{failure->message};
    if (line.arguments.size() != 1)
      return print::ViewsFailure{"--side-by-side takes exactly one view file"};
    return print::LoadSideBySide(line.arguments.front(), *count);
  }
  // Counted before loading, so no file of an overlong list is opened. An empty list is passed on
  // to LoadViewFiles.
  if (line.arguments.size() > static_cast<std::size_t>(print::kMaxViews))
    return print::ViewsFailure{"at most 256 views"};
  return print::LoadViewFiles(line.arguments);
}

void Summarise(const print::PrintJob& job, const print::PrintLayout& layout,
               const std::string& path) {
  // Lengths follow from pixels over dpi: 6000 pixels at 600 dpi print as 10.000 in or 254.00 mm.
  // The axes are converted separately, because x and y resolution may differ.
  const double dpiX = job.lens.dpiX.Value();
  const double dpiY = job.lens.dpiY.Value();
  std::printf("wrote %s: %d x %d pixels, %.2f x %.2f mm (%.3f x %.3f in) at %s x %s dpi\n",
              path.c_str(), layout.fileWidth, layout.fileHeight, layout.fileWidth * 25.4 / dpiX,
              layout.fileHeight * 25.4 / dpiY, layout.fileWidth / dpiX, layout.fileHeight / dpiY,
              print::DecimalText(job.lens.dpiX).c_str(), print::DecimalText(job.lens.dpiY).c_str());
  // The first line gave the whole file. With marks the file also holds the margin, so the print
  // area, which is what --size asked for, gets a line of its own.
  if (job.marks)
    std::printf("print area %d x %d pixels, %.2f x %.2f mm, inside a %.0f mm margin with marks\n",
                job.width, job.height, job.width * 25.4 / dpiX, job.height * 25.4 / dpiY,
                print::kMarginMm);
  // Uses the x resolution, as the lenses lie side by side across the print: 600 dpi under 60.12
  // LPI gives 9.9800 pixels per lens.
  std::printf("%d views under %s LPI: %.4f printer pixels per lens\n", job.lens.views,
              print::DecimalText(job.lens.lpi).c_str(), dpiX / job.lens.lpi.Value());
}

}  // namespace

int RunInterlace(const std::vector<std::string>& args) {
  UsageFailure failure;
  const std::optional<ParsedLine> line = ParseLine(args, kInterlaceOptions, &failure);
  if (!line) return Fail(failure.message);
  // Answered before the required options are checked, so --help works alone.
  if (line->Has("help")) {
    std::printf("%s%s", kInterlaceUsage, OptionsHelp(kInterlaceOptions).c_str());
    return 0;
  }
  print::PrintJob job;
  // The order matters, and || stops at the first reader that fails, so failure holds that reader's
  // message.
  if (!ReadLens(*line, &job, &failure) || !ReadSize(*line, &job, &failure) ||
      !ReadRendering(*line, &job, &failure))
    return Fail(failure.message);
  const auto quality = IntegerOption(*line, "jpeg-quality", 95, 1, 100, &failure);
  if (!quality) return Fail(failure.message);
  const auto output = line->Value("output");
  if (!output) return Fail("-o FILE is required (the print to write)");
  const auto format = print::PrintFormatOf(*output);
  if (!format)
    return Fail(BadValue("output", *output, "must end in .png, .tif, .tiff, .jpg or .jpeg"));

  print::ViewsResult read = ReadViews(*line, &failure);
  if (auto* bad = std::get_if<print::ViewsFailure>(&read)) return Fail(bad->message);
  // A reference into read, so read must live as long as views is used.
  print::ViewSet& views = std::get<print::ViewSet>(read);
  // The views are flattened on the job's background before the interlacer is built on them, so
  // ReadRendering must have run by now.
  print::FlattenViews(&views, job.background);
  // The number of views is known only after loading, which is why the lens settings are checked
  // here and not in ReadLens.
  job.lens.views = static_cast<int>(views.views.size());
  if (const auto why = print::CheckLensSettings(job.lens)) return Fail(*why);

  const print::Interlacer interlacer(job, views);
  const print::PrintLayout& layout = interlacer.Layout();
  // ReadSize checked the print area alone. The margin that --marks adds can push the file over the
  // limit, so the final size is checked again.
  if (const auto why = print::CheckPrintPixels(layout.fileWidth, layout.fileHeight))
    return Fail("with --marks: " + *why);
  if (const auto why = print::CheckFormatLimits(*format, layout.fileWidth, layout.fileHeight,
                                                job.lens.dpiX.Value(), job.lens.dpiY.Value()))
    return Fail(BadValue("output", *output, *why));
  // Takes the size from the layout, because job.width and job.height leave out the margin. The
  // thread count likewise comes from the interlacer and not from the job.
  print::PrintOutput out{*output,
                         *format,
                         {layout.fileWidth, layout.fileHeight, job.lens.dpiX.Value(),
                          job.lens.dpiY.Value(), print::LensSettingsText(job), *quality},
                         interlacer.Threads()};
  std::string why;
  const bool quiet = line->Has("quiet");
  switch (print::WritePrintFile(out, interlacer.Bands(), ProgressBar(quiet), &why)) {
    case print::WriteOutcome::kWritten:
      break;
    case print::WriteOutcome::kCannotCreate:
      return Fail(why);
    case print::WriteOutcome::kFailed:
      std::fprintf(stderr, "guvkit-lenticular interlace: %s\n", why.c_str());
      return 1;
  }
  if (!quiet) Summarise(job, layout, *output);
  return 0;
}

}  // namespace printapp
