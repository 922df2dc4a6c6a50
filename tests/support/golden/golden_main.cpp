// guvkit-golden compare EXPECTED RUN [TOLERANCE]
// guvkit-golden update MANIFEST
//
// compare: checks every file of the folder EXPECTED against the file of that name in the
// folder RUN (PNGs by pixels, each channel within TOLERANCE, default 0; other files byte for
// byte) and prints what differs. Exit status 0 all match, 1 something differs, 2 bad usage.
// update: MANIFEST holds one "EXPECTED<tab>RUN<tab>TOLERANCE" line per script test (written
// by guvkit_script_test); refreshes each test's goldens from its last run.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/golden/golden_folder.h"

namespace {

constexpr int kDiffers = 1;
constexpr int kUsage = 2;

int Usage() {
  std::fprintf(stderr,
               "usage: guvkit-golden compare EXPECTED RUN [TOLERANCE]\n"
               "       guvkit-golden update MANIFEST\n");
  return kUsage;
}

bool ParseTolerance(const std::string& text, int* tolerance) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, *tolerance);
  return error == std::errc() && at == end && *tolerance >= 0 && *tolerance <= 255;
}

int Report(const GoldenResult& result) {
  std::fputs(result.report.c_str(), stdout);
  return result.matches ? 0 : kDiffers;
}

int Update(const std::string& manifest) {
  std::ifstream in(manifest);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", manifest.c_str());
    return kUsage;
  }
  GoldenResult all{true, {}};
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string expected, run, tolerance;
    int value = 0;
    if (!std::getline(fields, expected, '\t') || !std::getline(fields, run, '\t') ||
        !std::getline(fields, tolerance) || !ParseTolerance(tolerance, &value)) {
      std::fprintf(stderr, "%s: malformed line: %s\n", manifest.c_str(), line.c_str());
      return kUsage;
    }
    const GoldenResult one = UpdateFolder(expected, run, value);
    all.matches = all.matches && one.matches;
    all.report += one.report;
  }
  if (all.report.empty()) all.report = "every golden matches its last run\n";
  return Report(all);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "compare" && (argc == 4 || argc == 5)) {
    int tolerance = 0;
    if (argc == 5 && !ParseTolerance(argv[4], &tolerance)) return Usage();
    return Report(CompareFolder(argv[2], argv[3], tolerance));
  }
  if (command == "update" && argc == 3) return Update(argv[2]);
  return Usage();
}
