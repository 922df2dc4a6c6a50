// Calibration on an A4 scan at 600 dpi: an A4 pitch-test sheet (600 dpi, 60 +- 0.5 LPI in
// 0.02) under a 60.137 LPI lens, scanned at 600 dpi turned 1.5 degrees with blur and noise,
// written as a JPEG. Reports the time to decode the scan beside the time to measure the
// lens from the decoded scan (fiducials, beats and fit), the best of a few runs each.
//
// usage: calibrate_bench [RUNS]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/codec/decode.h"
#include "print/lens_calibration.h"
#include "print/pitch_test.h"
#include "print/print_output.h"
#include "print/scan_simulator.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Renders one row at a time, so only a single RGB row is held beside the grey raster. The first of
// each pixel's three bytes is kept as its grey, which holds only while the sheet's channels are
// equal.
print::GreyRaster GreySheet(const print::PitchTestSheet& sheet) {
  print::GreyRaster grey{sheet.Width(), sheet.Height(), sheet.Dpi(), sheet.Dpi(), {}};
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(sheet.Width()) * 3);
  grey.pixels.reserve(static_cast<std::size_t>(sheet.Width()) * sheet.Height());
  for (int y = 0; y < sheet.Height(); ++y) {
    sheet.RenderRows(y, 1, rgb.data());
    for (int x = 0; x < sheet.Width(); ++x) grey.pixels.push_back(rgb[3 * x]);
  }
  return grey;
}

bool WriteJpeg(const print::GreyRaster& scan, const std::string& path) {
  const print::PrintOutput out{
      path, print::PrintFormat::kJpeg, {scan.width, scan.height, scan.dpiX, scan.dpiY, "", 90}, 1};
  // Fills `rows` rows starting at row y, treating them as one unbroken run, so the scan's rows
  // must be packed without padding. With a width of 100 and y = 2, reading starts at byte 200, and
  // i = 5 fills rgb[15] to rgb[17] from byte 205.
  const auto render = [&scan](int y, int rows, std::uint8_t* rgb) {
    const std::uint8_t* grey = scan.pixels.data() + static_cast<std::size_t>(y) * scan.width;
    for (std::size_t i = 0; i < static_cast<std::size_t>(rows) * scan.width; ++i)
      rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = grey[i];
  };
  std::string why;
  return print::WritePrintFile(out, render, {}, &why) == print::WriteOutcome::kWritten;
}

}  // namespace

int main(int argc, char** argv) {
  // At least one run is made, so the times and the result are filled before they are printed: "0",
  // "-2" or text that is not a number all give 1, no argument gives 3.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  print::PitchTestRequest request;  // A4 at 600 dpi, 60 +- 0.5 in 0.02: the defaults
  auto made = print::PitchTestSheet::Make(request);
  // A reference into `made`, which therefore has to outlive every use of the sheet.
  const auto& sheet = std::get<print::PitchTestSheet>(made);
  std::string why;
  const auto layout = print::ParseSheetLayout(sheet.LayoutJson(), &why);
  print::ScanSettings settings;
  settings.dpi = 600;
  settings.blurSigma = 1;
  settings.noise = 0.02;
  settings.rotationDeg = 1.5;
  // The lens pitch 60.137 is repeated as text in the last printf; change both together, or the
  // report compares against the wrong lens.
  const print::GreyRaster scan =
      print::SimulateScan(GreySheet(sheet), {60.137, 0.4, 0.3, 0, 0}, settings);
  // The process id in the name keeps runs at the same time from overwriting each other's scan.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("calibrate_bench_" + std::to_string(getpid()) + ".jpg"))
                               .string();
  // The layout is tested first, so no file is written without one, and the loop below can
  // dereference it.
  if (!layout || !WriteJpeg(scan, path)) {
    std::fprintf(stderr, "calibrate_bench: the scan could not be made\n");
    return 1;
  }
  // Starts above any real run time, so the first run's times replace it.
  double decode = 1e9, calibrate = 1e9;
  print::Calibration result;
  for (int run = 0; run < runs; ++run) {
    auto start = std::chrono::steady_clock::now();
    const auto picture = platform::codec::DecodePictureFile(path);
    // The conversion to grey counts as decoding time. The 600s repeat settings.dpi, because the
    // resolution is passed in here.
    const print::GreyRaster grey = print::GreyOf(*picture, 600, 600);
    decode = std::min(decode, Seconds(start));
    start = std::chrono::steady_clock::now();
    const auto measured = print::CalibrateScan(grey, *layout);
    calibrate = std::min(calibrate, Seconds(start));
    // The clock has already been read, so handling the outcome is not timed. A failed measurement
    // ends the program at once, and the scan is removed on this path too.
    if (const auto* failed = std::get_if<std::string>(&measured)) {
      std::fprintf(stderr, "calibrate_bench: %s\n", failed->c_str());
      std::filesystem::remove(path);
      return 1;
    }
    // The last run's measurement is the one printed, while the two times are separate minima and
    // may come from different runs.
    result = std::get<print::Calibration>(measured);
  }
  std::filesystem::remove(path);
  std::printf("scan %d x %d at 600 dpi (A4), JPEG\n", scan.width, scan.height);
  std::printf("decode    %.3f s\ncalibrate %.3f s (%.2f x the decode)\n", decode, calibrate,
              calibrate / decode);
  std::printf("measured %.4f +- %.4f LPI (lens 60.137), phase %.3f, slant %+.3f\n", result.lens.lpi,
              result.lens.lpiUncertainty, result.lens.phase, result.lens.slantDeg);
  return 0;
}
