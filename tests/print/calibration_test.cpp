// The lens measured from simulated scans of pitch-test sheets seen through it: a table of
// lenses and scanners drawn with a fixed seed, each recovered within the accuracy a print
// needs, with an uncertainty that covers the error; scans that cannot be measured refused
// with their reason; the print LPI for a viewing distance seen uniform from there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>

#include "platform/codec/decode.h"
#include "print/lens_calibration.h"
#include "print/print_output.h"
#include "print/scan_simulator.h"
#include "tests/print/calibration_sheets.h"

namespace {

struct Case {
  double lpi, phase, slantDeg;
  std::string nominal, printerDpi;
  print::ScanSettings scan;
  int jpegQuality;  // 0: the scan as it is, no file
};

// A uniform draw in [low, high) from the engine's raw bits, the same on every library.
double Draw(std::mt19937_64& engine, double low, double high) {
  return low + (high - low) * static_cast<double>(engine() >> 11) / 9007199254740992.0;
}

std::vector<Case> DrawCases(int count) {
  std::mt19937_64 engine(20270105);
  std::vector<Case> cases;
  for (int i = 0; i < count; ++i) {
    Case c;
    c.lpi = Draw(engine, 40, 100);
    c.phase = Draw(engine, 0, 1);
    c.slantDeg = Draw(engine, -1, 1);
    char nominal[16];
    std::snprintf(nominal, sizeof nominal, "%.1f", c.lpi + Draw(engine, -0.3, 0.3));
    c.nominal = nominal;
    c.printerDpi = engine() % 2 ? "600" : "720";
    c.scan.dpi = std::round(Draw(engine, 300, 1200));
    c.scan.blurSigma = Draw(engine, 0, 1.5);
    c.scan.noise = Draw(engine, 0, 0.03);
    c.scan.rotationDeg = Draw(engine, -3, 3);
    c.scan.offsetXMm = Draw(engine, -10, 10);
    c.scan.offsetYMm = Draw(engine, -10, 10);
    c.scan.scaleErrorX = Draw(engine, -0.003, 0.003);
    c.scan.scaleErrorY = Draw(engine, -0.003, 0.003);
    c.scan.seed = engine();
    c.jpegQuality = engine() % 2 ? static_cast<int>(Draw(engine, 80, 96)) : 0;
    cases.push_back(c);
  }
  return cases;
}

// The scan through a JPEG file of that quality and back, as a scanner's JPEG would come.
print::GreyRaster ThroughJpeg(const print::GreyRaster& scan, int quality) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("calibration_" + std::to_string(::getpid()) + ".jpg"))
                               .string();
  const print::PrintOutput out{path,
                               print::PrintFormat::kJpeg,
                               {scan.width, scan.height, scan.dpiX, scan.dpiY, "", quality},
                               4};
  const auto render = [&scan](int y, int rows, std::uint8_t* rgb) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(rows) * scan.width; ++i)
      rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] =
          scan.pixels[static_cast<std::size_t>(y) * scan.width + i];
  };
  std::string why;
  EXPECT_EQ(print::WritePrintFile(out, render, {}, &why), print::WriteOutcome::kWritten) << why;
  const auto picture = platform::codec::DecodePictureFile(path);
  std::filesystem::remove(path);
  return print::GreyOf(*picture, scan.dpiX, scan.dpiY);
}

double PhaseError(double measured, double truth) {
  return std::fabs(std::remainder(measured - truth, 1.0));
}

TEST(Calibration, RecoversTheLensFromSimulatedScans) {
  const std::vector<Case> cases = DrawCases(32);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const TestSheet sheet = MakeTestSheet(c.nominal, c.printerDpi, "150x150");
    print::GreyRaster scan =
        print::SimulateScan(sheet.print, {c.lpi, c.phase, c.slantDeg, 0, 0}, c.scan);
    if (c.jpegQuality) scan = ThroughJpeg(scan, c.jpegQuality);
    const auto result = print::CalibrateScan(scan, sheet.layout);
    ASSERT_TRUE(std::holds_alternative<print::Calibration>(result))
        << "case " << i << ": " << std::get<std::string>(result);
    const print::LensFit& lens = std::get<print::Calibration>(result).lens;
    const double lpiError = std::fabs(lens.lpi - c.lpi);
    const double slantError = std::fabs(lens.slantDeg - c.slantDeg);
    const double phaseError = PhaseError(lens.phase, c.phase);
    std::printf(
        "case %2zu: LPI %8.4f (sheet %s at %s dpi) slant %+.3f phase %.3f | scan %4.0f dpi blur "
        "%.2f noise %.3f jpeg %2d rot %+.2f | errors LPI %.5f (+-%.5f) slant %.4f (+-%.4f) "
        "phase %.4f (+-%.4f)\n",
        i, c.lpi, c.nominal.c_str(), c.printerDpi.c_str(), c.slantDeg, c.phase, c.scan.dpi,
        c.scan.blurSigma, c.scan.noise, c.jpegQuality, c.scan.rotationDeg, lpiError,
        lens.lpiUncertainty, slantError, lens.slantUncertainty, phaseError, lens.phaseUncertainty);
    EXPECT_LT(lpiError, 0.005) << "case " << i;
    EXPECT_LT(slantError, 0.02) << "case " << i;
    EXPECT_LT(phaseError, 0.03) << "case " << i;
    EXPECT_LE(lpiError, lens.lpiUncertainty) << "case " << i;
    EXPECT_LE(slantError, lens.slantUncertainty) << "case " << i;
    EXPECT_LE(phaseError, lens.phaseUncertainty) << "case " << i;
  }
}

}  // namespace
