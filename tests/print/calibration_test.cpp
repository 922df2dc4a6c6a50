// The lens measured from simulated scans of pitch-test sheets seen through it: a table of
// lenses and scanners drawn with a fixed seed, each recovered within the accuracy a print
// needs, with an uncertainty that covers the error; scans that cannot be measured refused
// with their reason; the print LPI for a viewing distance seen uniform from there.
#include <gtest/gtest.h>

#include <algorithm>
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

// A scan that cannot be measured says which way it fails, and gives no lens.
TEST(Calibration, RefusesScansItCannotMeasure) {
  const TestSheet sheet = MakeTestSheet("60", "600", "150x150");
  const auto scanOf = [](const TestSheet& of, double blurMm) {
    print::ScanSettings scan;
    scan.dpi = 150;
    scan.blurSigma = blurMm * scan.dpi / 25.4;
    return print::SimulateScan(of.print, {60.05, 0.2, 0.1, 0, 0}, scan);
  };
  print::GreyRaster blank{1000, 1000, 150, 150, std::vector<std::uint8_t>(1000000, 250)};
  const auto photograph = platform::codec::DecodePictureFile(GUVKIT_SAMPLE_PAIR);
  ASSERT_TRUE(photograph);
  const struct {
    const char* name;
    print::GreyRaster scan;
    const char* reason;
  } cases[] = {
      {"a blank page", blank, "one tone"},
      {"a photograph", print::GreyOf(*photograph, 150, 150), "no fiducial marks found"},
      {"a sheet blurred beyond use", scanOf(sheet, 3), "too blurred"},
      {"another sheet than the layout's", scanOf(MakeTestSheet("60", "600", "180x150"), 0),
       "not a scan of this pitch-test sheet"},
  };
  for (const auto& c : cases) {
    const auto result = print::CalibrateScan(c.scan, sheet.layout);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name << " was measured";
    EXPECT_NE(std::get<std::string>(result).find(c.reason), std::string::npos)
        << c.name << ": " << std::get<std::string>(result);
  }
}

// The print LPI for an eye at 500 mm through a lens 0.5 mm deep: a pitch test made around it
// and seen from there shows its nominal strip of one colour from end to end, and the scan
// seen from there measures that LPI as the lens's.
TEST(Calibration, PrintLpiForAViewingDistanceLooksUniformFromThere) {
  const double lensLpi = 55.3701;
  const double printLpi = print::PrintLpiForView(lensLpi, 0.5, 500);
  EXPECT_NEAR(printLpi, lensLpi / 1.001, 1e-9);
  char nominal[16];
  std::snprintf(nominal, sizeof nominal, "%.4f", printLpi);
  const TestSheet sheet = MakeTestSheet(nominal, "600", "150x150");
  print::ScanSettings scan;
  scan.dpi = 600;
  const print::LensSheet eye{lensLpi, 0.3, 0, 500, 0.5};
  const print::GreyRaster seen = print::SimulateScan(sheet.print, eye, scan);
  const auto result = print::CalibrateScan(seen, sheet.layout);
  ASSERT_TRUE(std::holds_alternative<print::Calibration>(result)) << std::get<std::string>(result);
  const print::Calibration& c = std::get<print::Calibration>(result);
  EXPECT_NEAR(c.lens.lpi, printLpi, 0.003);
  // The nominal strip, read along its middle row: one colour, the strips beside it bands.
  const auto lightShare = [&](const print::LayoutStrip& strip) {
    const double y = strip.top + strip.height / 2;
    int light = 0, all = 0;
    for (double x = strip.left + 1; x < strip.left + strip.width - 1; x += 0.1, ++all)
      light += seen.At(static_cast<int>(c.sheet.ScanX(x, y)),
                       static_cast<int>(c.sheet.ScanY(x, y))) > 128;
    return static_cast<double>(light) / all;
  };
  const auto& strips = sheet.layout.strips;
  const std::size_t middle =
      std::count_if(strips.begin(), strips.end(), [](const auto& s) { return !s.phaseStrip; }) / 2;
  ASSERT_NEAR(strips[middle].lpi, printLpi, 1e-4);
  const double share = lightShare(strips[middle]);
  EXPECT_TRUE(share < 0.01 || share > 0.99) << share;
  for (std::size_t beside : {middle - 3, middle + 3}) {
    const double other = lightShare(strips[beside]);
    EXPECT_TRUE(other > 0.05 && other < 0.95) << strips[beside].label << ": " << other;
  }
}

}  // namespace
