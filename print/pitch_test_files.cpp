/*
 * Saves a rendered sheet and then its JSON sidecar. The layout string is made once and goes into
 * both, while the print writer pulls pixels through a callback to RenderRows.
 */
#include "print/pitch_test_files.h"

#include <filesystem>
#include <fstream>

#include "print/output_file.h"

namespace print {

namespace {

bool WriteText(const std::string& path, const std::string& text, std::string* why) {
  std::optional<platform::ReplacingFile> file = BeginOutputFile(path, why);
  if (!file) return false;
  std::ofstream stream(file->TemporaryPath(), std::ios::binary | std::ios::trunc);
  stream << text << '\n';
  // Closing before the test flushes the buffer, so a disk that fills up at the last moment is
  // still seen as a failure and the file is not committed.
  stream.close();
  if (!stream) {
    *why = "sidecar " + path + ": writing failed";
    return false;
  }
  return CommitOutputFile(*file, path, why);
}

}  // namespace

std::string PitchTestSidecarPath(const std::string& sheetPath) {
  std::filesystem::path path(sheetPath);
  // Replaces only the last extension: "a.b.png" gives "a.b.pitch-test.json". Sheets that differ in
  // extension alone share one sidecar name.
  path.replace_extension(".pitch-test.json");
  return path.string();
}

WriteOutcome WritePitchTestFiles(const PitchTestSheet& sheet, const std::string& path,
                                 PrintFormat format, int threads, const Progress& progress,
                                 std::string* why) {
  const std::string layout = sheet.LayoutJson();
  const PrintOutput out{
      path, format, {sheet.Width(), sheet.Height(), sheet.Dpi(), sheet.Dpi(), layout, 95}, threads};
  const auto render = [&sheet](int y, int rows, std::uint8_t* rgb) {
    sheet.RenderRows(y, rows, rgb);
  };
  const WriteOutcome outcome = WritePrintFile(out, render, progress, why);
  // The sidecar is written only after the sheet succeeded; any other outcome goes back to the
  // caller unchanged.
  if (outcome != WriteOutcome::kWritten) return outcome;
  return WriteText(PitchTestSidecarPath(path), layout, why) ? WriteOutcome::kWritten
                                                            : WriteOutcome::kFailed;
}

}  // namespace print
