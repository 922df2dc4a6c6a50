// A print's size as the user gives it - millimetres, inches or printer pixels - and the
// printer pixels it takes: round(length * DPI / 25.4) for millimetres, so that the file
// printed at its resolution measures the asked length within half a printer pixel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace print {

enum class LengthUnit { kMillimetre, kInch, kPixel };

struct PrintSize {
  double width;
  double height;
  LengthUnit unit;
};

// "100x150" or "100x150mm", "4x6in", "2400x3600px".
std::optional<PrintSize> ParsePrintSize(std::string_view text);

std::int64_t PixelsOf(double length, LengthUnit unit, double dpi);

// The largest print: 2^21 pixels a side and 2^31 pixels in all.
inline constexpr std::int64_t kMaxPrintPixels = std::int64_t{1} << 31;
// nullopt when width x height pixels may be printed, else why not.
std::optional<std::string> CheckPrintPixels(std::int64_t width, std::int64_t height);

}  // namespace print
