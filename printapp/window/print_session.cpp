/*
 * Turns the window's typed values and switches into print files, and reports in text how it went.
 * LoadViews must succeed before Save, because Job refuses to build a print job while no views are
 * held. Save runs Job, hands the result and the views to the interlacer, writes its bands and puts
 * Describe's account in front of the outcome. WritePitchTest goes its own way from the form to the
 * sheet, so it needs no views. Refusals found by the checks come back as the returned string, in
 * place of the success text.
 */
#include "printapp/window/print_session.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/dialog/file_dialog.h"
#include "platform/text/codepage.h"
#include "print/interlacer.h"
#include "print/pitch_test_files.h"
#include "print/print_output.h"
#include "print/print_size.h"

namespace printapp {

namespace {

constexpr int kPathUnits = 1024;

// Printf-style text as a string. The buffer holds 511 bytes and the terminator; snprintf cuts what
// is longer. Arguments go through C varargs, so strings must be passed as c_str().
std::string Format(const char* format, auto... values) {
  char text[512];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

std::string NameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// hardware_concurrency may return 0 when the count is unknown; the floor of 1 keeps the thread
// count usable.
int AllCores() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Size in units of 1024 * 1024 bytes: 3145728 bytes give "3.00". The error_code overload gives "?"
// instead of throwing when the size can't be read.
std::string Megabytes(const std::string& path) {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(path, error);
  return error ? std::string("?") : Format("%.2f", bytes / 1048576.0);
}

std::string Written(const std::string& path, print::WriteOutcome outcome, const std::string& why) {
  if (outcome != print::WriteOutcome::kWritten) return "not written: " + why;
  return "wrote " + NameOf(path) + " (" + Megabytes(path) + " MB)";
}

}  // namespace

std::string PrintSession::LoadViews(const std::string& path, int sideBySide) {
  // From 2 up, the chosen file itself is cut into that many views; below 2 the file only points to
  // its folder.
  print::ViewsResult read =
      sideBySide >= 2 ? print::LoadSideBySide(path, sideBySide)
                      : print::LoadViewFolder(std::filesystem::path(path).parent_path().string());
  // Returning before the assignment keeps the views loaded earlier when a new choice fails.
  if (auto* failure = std::get_if<print::ViewsFailure>(&read)) return failure->message;
  views = std::move(std::get<print::ViewSet>(read));
  // The background comes from a default PrintJob. Job leaves that field at its default too, so the
  // two agree; a background set there alone would not reach views already flattened here.
  print::FlattenViews(&*views, print::PrintJob{}.background);
  const print::ViewImage& first = views->views.front();
  // The temporary string from NameOf lives until the end of this full expression, so its c_str()
  // is still valid inside Format.
  return Format("%zu views of %d x %d from %s", views->views.size(), first.width, first.height,
                sideBySide >= 2 ? NameOf(path).c_str() : "the folder");
}

std::variant<print::PrintJob, std::string> PrintSession::Job(const PrintForm& form) const {
  if (!views) return std::string("no views yet: choose them with Views...");
  print::PrintJob job;
  job.lens.lpi = print::DecimalNear(form.lpi, print::kMaxDecimalScale);
  job.lens.dpiX = job.lens.dpiY = print::DecimalNear(form.dpi, 2);
  job.lens.phase = print::DecimalNear(form.phase, print::kMaxDecimalScale);
  job.lens.slantDegrees = form.slant;
  job.lens.views = static_cast<int>(views->views.size());
  job.lens.reversed = reversed;
  // Checked before the resolution is used below to turn millimetres into pixels.
  if (const auto why = print::CheckLensSettings(job.lens)) return *why;
  const double dpi = job.lens.dpiX.Value();
  // Written as !(x > 0) so that NaN is refused along with zero and negative sizes.
  if (!(form.widthMm > 0) || !(form.heightMm > 0))
    return std::string("the width and height must be more than 0 mm");
  // At 600 dpi, 100 mm is 100 / 25.4 * 600, about 2362 pixels. The count stays 64-bit until
  // CheckPrintPixels has passed it; narrowing to int first could hide an oversized print.
  const std::int64_t width = print::PixelsOf(form.widthMm, print::LengthUnit::kMillimetre, dpi);
  const std::int64_t height = print::PixelsOf(form.heightMm, print::LengthUnit::kMillimetre, dpi);
  if (const auto why = print::CheckPrintPixels(width, height)) return "the print: " + *why;
  job.width = static_cast<int>(width);
  job.height = static_cast<int>(height);
  job.blend = blend;
  job.marks = marks;
  job.threads = AllCores();
  return job;
}

// Sizes are worked back from whole pixels, so they can differ slightly from the form: 2362 pixels
// at 600 dpi show as 99.99 mm and 3.937 in. At 60 LPI the pitch reads 600 / 60 = 10.0000 pixels a
// lens.
std::string PrintSession::Describe(const print::PrintJob& job) const {
  const double dpi = job.lens.dpiX.Value();
  return Format(
      "print %d x %d pixels, %.2f x %.2f mm (%.3f x %.3f in) at %s dpi\n"
      "lens %s LPI: %.4f printer pixels a lens, %d views\n"
      "order %s, blend %s, marks %s",
      job.width, job.height, job.width * 25.4 / dpi, job.height * 25.4 / dpi, job.width / dpi,
      job.height / dpi, print::DecimalText(job.lens.dpiX).c_str(),
      print::DecimalText(job.lens.lpi).c_str(), dpi / job.lens.lpi.Value(), job.lens.views,
      job.lens.reversed ? "reversed" : "normal", job.blend ? "on" : "off",
      job.marks ? "on" : "off");
}

std::string PrintSession::Save(const PrintForm& form, const std::string& path) const {
  const auto made = Job(form);
  if (auto* why = std::get_if<std::string>(&made)) return *why;
  const print::PrintJob& job = std::get<print::PrintJob>(made);
  const auto format = print::PrintFormatOf(path);
  if (!format) return "not written: " + NameOf(path) + " must end in .png, .tif or .jpg";
  // Dereferencing views is valid here because Job has already returned text when there were none.
  const print::Interlacer interlacer(job, *views);
  const print::PrintLayout& l = interlacer.Layout();
  // The limits are tested on the layout's file size, which is also what gets written, and not on
  // the job's width and height.
  if (const auto why = print::CheckFormatLimits(*format, l.fileWidth, l.fileHeight,
                                                job.lens.dpiX.Value(), job.lens.dpiY.Value()))
    return "not written: " + *why;
  const print::PrintOutput out{path,
                               *format,
                               {l.fileWidth, l.fileHeight, job.lens.dpiX.Value(),
                                job.lens.dpiY.Value(), print::LensSettingsText(job), 95},
                               interlacer.Threads()};
  std::string why;
  const print::WriteOutcome outcome = print::WritePrintFile(out, interlacer.Bands(), nullptr, &why);
  return Describe(job) + "\n" + Written(path, outcome, why);
}

// Reads only the resolution and LPI from the form; size, phase, slant and the switches play no
// part.
std::string PrintSession::WritePitchTest(const PrintForm& form, const std::string& path) const {
  print::PitchTestRequest request;
  request.dpi = print::DecimalNear(form.dpi, 2);
  request.nominal = print::DecimalNear(form.lpi, 4);
  const auto format = print::PrintFormatOf(path);
  if (!format) return "not written: " + NameOf(path) + " must end in .png, .tif or .jpg";
  auto made = print::PitchTestSheet::Make(request);
  if (auto* why = std::get_if<std::string>(&made)) return "no pitch test: " + *why;
  const print::PitchTestSheet& sheet = std::get<print::PitchTestSheet>(made);
  std::string why;
  const print::WriteOutcome outcome =
      print::WritePitchTestFiles(sheet, path, *format, AllCores(), nullptr, &why);
  // The range and step in this message are literal text, not read from the request.
  return Format("pitch test %s +- 0.5 LPI in 0.02 at %s dpi: ",
                print::DecimalText(request.nominal).c_str(),
                print::DecimalText(request.dpi).c_str()) +
         Written(path, outcome, why);
}

std::optional<std::string> ChooseFile(const char* title, bool saving) {
  // Pairs of label and patterns, each ended by a NUL. The list ends at an empty string, made by
  // the last \0 and the literal's own terminator.
  static const platform::WCHAR kFilter[] =
      u"Pictures (*.png;*.tif;*.jpg)\0*.png;*.tif;*.tiff;*.jpg;*.jpeg;*.bmp;*.gif\0All files\0*\0";
  // Zeroed because the dialog also reads this buffer, as the file name to start with.
  platform::WCHAR file[kPathUnits] = {};
  // Kept in a variable so that the pointer in lpstrTitle stays valid while the dialog is open.
  const std::u16string caption = platform::Utf8ToUtf16(title);
  platform::OPENFILENAME ofn;
  ofn.lpstrFilter = kFilter;
  ofn.lpstrFile = file;
  ofn.nMaxFile = kPathUnits;
  ofn.lpstrTitle = caption.c_str();
  // Added when a name is typed without an extension, so "sheet" becomes "sheet.png" and passes the
  // format check in Save.
  ofn.lpstrDefExt = u"png";
  ofn.Flags = saving ? platform::OFN_OVERWRITEPROMPT | platform::OFN_PATHMUSTEXIST
                     : platform::OFN_FILEMUSTEXIST | platform::OFN_HIDEREADONLY;
  const platform::BOOL chosen =
      saving ? platform::GetSaveFileName(&ofn) : platform::GetOpenFileName(&ofn);
  if (!chosen) return std::nullopt;
  return platform::Utf16ToUtf8(file);
}

}  // namespace printapp
