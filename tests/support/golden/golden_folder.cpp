// Walking an expected folder and sending each golden to the comparison for its kind.
#include "tests/support/golden/golden_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "tests/support/golden/compare_bytes.h"
#include "tests/support/golden/compare_png.h"

namespace fs = std::filesystem;

namespace {

// The expected folder's files in name order, so that reports come out the same each run.
std::vector<fs::path> Goldens(const std::string& expected) {
  std::vector<fs::path> files;
  std::error_code error;
  // With an error code, a folder that cannot be opened yields no entries instead of throwing;
  // CompareFolder turns the empty list into a failure.
  for (const auto& entry : fs::directory_iterator(expected, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Existence is checked first, so a file the run did not leave is reported as such and neither
// comparison has to open it.
GoldenResult CompareOne(const fs::path& golden, const fs::path& actual, int tolerance,
                        const std::string& artefactFolder) {
  if (!fs::exists(actual)) {
    return {false, golden.filename().string() + ": the run left no such file in " +
                       actual.parent_path().string() + "\n"};
  }
  if (golden.extension() == ".png") {
    return ComparePng(golden.string(), actual.string(), tolerance, artefactFolder);
  }
  return CompareBytes(golden.string(), actual.string());
}

}  // namespace

GoldenResult CompareFolder(const std::string& expected, const std::string& run, int tolerance) {
  const std::vector<fs::path> goldens = Goldens(expected);
  if (goldens.empty()) return {false, "no golden files in " + expected + "\n"};
  GoldenResult all{true, {}};
  for (const fs::path& golden : goldens) {
    // The run folder doubles as the artefact folder. A mismatch does not end the loop, so one
    // report covers each golden that fails.
    const GoldenResult one = CompareOne(golden, fs::path(run) / golden.filename(), tolerance, run);
    all.matches = all.matches && one.matches;
    all.report += one.report;
  }
  return all;
}

GoldenResult UpdateFolder(const std::string& expected, const std::string& run, int tolerance) {
  GoldenResult all{true, {}};
  for (const fs::path& golden : Goldens(expected)) {
    const fs::path actual = fs::path(run) / golden.filename();
    // A golden without a run file is kept and reported, but leaves the result true; only a failed
    // copy makes it false.
    if (!fs::exists(actual)) {
      all.report += "not updated: " + golden.string() + " (no such file in " + run + ")\n";
      continue;
    }
    // The empty artefact folder keeps ComparePng from writing actual and diff pictures. Goldens
    // that match within the tolerance are not rewritten, so small rendering differences do not
    // change them.
    if (CompareOne(golden, actual, tolerance, {}).matches) continue;
    std::error_code error;
    fs::copy_file(actual, golden, fs::copy_options::overwrite_existing, error);
    all.matches = all.matches && !error;
    all.report += (error ? "cannot update " : "updated ") + golden.string() + "\n";
  }
  return all;
}
