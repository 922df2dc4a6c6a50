// Pitch-test sheets for the calibration tests, held in memory as the grey print and its
// layout read back from the sheet's own JSON.
#pragma once

#include <string>

#include "print/grey_raster.h"
#include "print/pitch_test.h"
#include "print/sheet_layout.h"

struct TestSheet {
  print::GreyRaster print;
  print::SheetLayout layout;
};

// The strings must be ones their parsers accept, because the results are used unchecked. Decimals
// come as text so that a value such as 0.1 is not rounded to binary first.
inline TestSheet MakeTestSheet(const std::string& nominal, const std::string& dpi,
                               const std::string& size, const std::string& step = "0.1") {
  print::PitchTestRequest request;
  request.dpi = *print::ParseExactDecimal(dpi);
  request.nominal = *print::ParseExactDecimal(nominal);
  request.range = *print::ParseExactDecimal("1");
  request.step = *print::ParseExactDecimal(step);
  request.phaseStep = *print::ParseExactDecimal("0.25");
  request.sheet = *print::ParseSheetSize(size);
  auto made = print::PitchTestSheet::Make(request);
  // Throws if Make gave back anything but a sheet, so a refused request ends the test here.
  const auto& sheet = std::get<print::PitchTestSheet>(made);
  TestSheet test;
  test.print = {sheet.Width(), sheet.Height(), sheet.Dpi(), sheet.Dpi(), {}};
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(sheet.Width()) * sheet.Height() * 3);
  sheet.RenderRows(0, sheet.Height(), rgb.data());
  test.print.pixels.resize(rgb.size() / 3);
  // Keeps the first of each pixel's three bytes as its grey: pixel 2 comes from rgb[6], and rgb[7]
  // and rgb[8] are dropped.
  for (std::size_t i = 0; i < test.print.pixels.size(); ++i) test.print.pixels[i] = rgb[3 * i];
  std::string why;
  test.layout = *print::ParseSheetLayout(sheet.LayoutJson(), &why);
  return test;
}
