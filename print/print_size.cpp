/*
 * Turns a size typed by the user into printer pixels and checks them against the limits.
 * ParsePrintSize keeps the lengths in their own unit, PixelsOf converts one length at one
 * resolution, and CheckPrintPixels judges the two results together.
 */
#include "print/print_size.h"

#include <cmath>
#include <cstdio>

#include "print/lens_grid.h"

namespace print {

namespace {

constexpr struct {
  std::string_view suffix;
  LengthUnit unit;
} kUnits[] = {
    {"mm", LengthUnit::kMillimetre}, {"in", LengthUnit::kInch}, {"px", LengthUnit::kPixel}};

}  // namespace

std::optional<PrintSize> ParsePrintSize(std::string_view text) {
  LengthUnit unit = LengthUnit::kMillimetre;
  for (const auto& entry : kUnits) {
    if (text.size() > entry.suffix.size() &&
        text.substr(text.size() - entry.suffix.size()) == entry.suffix) {
      unit = entry.unit;
      text.remove_suffix(entry.suffix.size());
      break;
    }
  }
  const std::string plain(text);
  double width = 0, height = 0;
  char rest = 0;
  // `rest` catches anything after the height: "4x6cm" fills three values, not two, and is refused.
  if (std::sscanf(plain.c_str(), "%lfx%lf%c", &width, &height, &rest) != 2) return std::nullopt;
  if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0)
    return std::nullopt;
  return PrintSize{width, height, unit};
}

std::int64_t PixelsOf(double length, LengthUnit unit, double dpi) {
  double pixels = length;
  if (unit == LengthUnit::kMillimetre) pixels = length * dpi / 25.4;
  if (unit == LengthUnit::kInch) pixels = length * dpi;
  // Cut off before llround, whose result is unspecified beyond its range; the value returned is
  // one that CheckPrintPixels refuses.
  if (pixels > 1e15) return kMaxPrintPixels + 1;
  return std::llround(pixels);
}

std::optional<std::string> CheckPrintPixels(std::int64_t width, std::int64_t height) {
  if (width < 1 || height < 1) return "less than one printer pixel";
  // The sides are tested first, so the product is formed only for sides within kMaxSide and cannot
  // overflow.
  if (width > kMaxSide || height > kMaxSide || width * height > kMaxPrintPixels)
    return std::to_string(width) + " x " + std::to_string(height) +
           " printer pixels: a print may have at most 2097152 pixels a side and 2^31 in all";
  return std::nullopt;
}

}  // namespace print
