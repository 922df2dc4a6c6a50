/*
 * Computes a scan backwards, from the scanner's pixels to the print. For each sub-sample
 * SimulateScan turns a place on the glass into a place on the sheet, PrintValueAt finds the grey
 * the lens shows there, and the greys are averaged. Blur comes next and noise after it, so that
 * the noise is not smoothed; rounding to bytes is last. Rows are sampled and blurred in parallel
 * blocks that write only their own rows, while the noise is drawn in one sequence over the whole
 * image.
 */
#include "print/scan_simulator.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "print/parallel_rows.h"

namespace print {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kGlassMarginMm = 5;
constexpr std::uint8_t kLidWhite = 255;

// Sub-samples a side of a scan pixel: enough that a printer pixel under it is seen.
int SubSamples(double printDpi, double scanDpi) {
  // A 1200 DPI print scanned at 600 takes 3 samples a side; the upper limit keeps a pixel to 16
  // samples.
  return std::clamp(static_cast<int>(std::ceil(1.5 * printDpi / scanDpi)), 2, 4);
}

struct Placement {
  double sheetW, sheetH;  // mm
  double glassW, glassH;  // mm
  double cosA, sinA;
};

Placement PlaceOnGlass(const GreyRaster& print, const ScanSettings& scan) {
  Placement p;
  p.sheetW = print.width * kMmPerInch / print.dpiX;
  p.sheetH = print.height * kMmPerInch / print.dpiY;
  const double angle = scan.rotationDeg * M_PI / 180;
  p.cosA = std::cos(angle);
  p.sinA = std::sin(angle);
  // The box around the turned sheet: 100 x 150 mm turned by 2 degrees is 99.9 + 5.2 = 105.2 mm
  // wide.
  const double boxW = p.sheetW * std::fabs(p.cosA) + p.sheetH * std::fabs(p.sinA);
  const double boxH = p.sheetW * std::fabs(p.sinA) + p.sheetH * std::fabs(p.cosA);
  // The offset counts on both sides because the sheet is shifted from the middle: the side it
  // moves towards still keeps the margin.
  p.glassW = boxW + 2 * (kGlassMarginMm + std::fabs(scan.offsetXMm));
  p.glassH = boxH + 2 * (kGlassMarginMm + std::fabs(scan.offsetYMm));
  return p;
}

std::uint8_t PrintValueAt(const GreyRaster& print, const LensSheet& lens, double sheetW, double x,
                          double y) {
  if (x < 0 || y < 0 || x >= sheetW || y >= print.height * kMmPerInch / print.dpiY)
    return kLidWhite;
  const double seen = PrintSeenAt(lens, sheetW, x, y);
  // floor, not a plain cast: the lens centre may lie left of the print, and a cast would turn -0.4
  // into column 0 instead of the lid's white.
  const int column = static_cast<int>(std::floor(seen * print.dpiX / kMmPerInch));
  const int row = std::min(print.height - 1, static_cast<int>(y * print.dpiY / kMmPerInch));
  if (column < 0 || column >= print.width) return kLidWhite;
  return print.At(column, row);
}

std::vector<float> GaussianKernel(double sigma) {
  // Three sigma a side, so sigma 1 gives 7 weights.
  const int radius = static_cast<int>(std::ceil(3 * sigma));
  std::vector<float> kernel(static_cast<std::size_t>(2 * radius + 1));
  double sum = 0;
  for (int i = -radius; i <= radius; ++i)
    sum += kernel[i + radius] = std::exp(-0.5 * i * i / (sigma * sigma));
  // Weights that sum to 1 leave an even grey unchanged by the blur.
  for (float& k : kernel) k = static_cast<float>(k / sum);
  return kernel;
}

// One pass of the separable blur: along rows when `step` is 1, along columns when it is the
// width; edges repeat their last pixel.
void BlurPass(const std::vector<float>& in, std::vector<float>* out, int width, int height,
              bool alongRows, const std::vector<float>& kernel) {
  // `in` and `*out` must be different images: each output pixel reads neighbours that another
  // block of rows may be handling at the same time.
  const int radius = static_cast<int>(kernel.size() / 2);
  ForRowBlocks(height, [&](int begin, int end) {
    for (int y = begin; y < end; ++y)
      for (int x = 0; x < width; ++x) {
        float sum = 0;
        for (int i = -radius; i <= radius; ++i) {
          const int sx = alongRows ? std::clamp(x + i, 0, width - 1) : x;
          const int sy = alongRows ? y : std::clamp(y + i, 0, height - 1);
          sum += kernel[i + radius] * in[static_cast<std::size_t>(sy) * width + sx];
        }
        (*out)[static_cast<std::size_t>(y) * width + x] = sum;
      }
  });
}

void Blur(std::vector<float>* image, int width, int height, double sigma) {
  if (sigma <= 0) return;
  const std::vector<float> kernel = GaussianKernel(sigma);
  std::vector<float> across(image->size());
  BlurPass(*image, &across, width, height, true, kernel);
  BlurPass(across, image, width, height, false, kernel);
}

// Gaussian noise by Box-Muller on the standard engine, so that a seed gives the same scan on
// every library.
void AddNoise(std::vector<float>* image, double sigma, std::uint64_t seed) {
  if (sigma <= 0) return;
  std::mt19937_64 engine(seed);
  const auto uniform = [&engine] {
    // The top 53 bits scaled to the unit range. The added half keeps the value above 0, where the
    // logarithm below would be infinite.
    return (static_cast<double>(engine() >> 11) + 0.5) / 9007199254740992.0;
  };
  for (std::size_t i = 0; i < image->size(); i += 2) {
    // Each pair of draws gives two noise values, one by cosine and one by sine. The draws stand in
    // separate statements because their order decides what a seed produces.
    const double radius = std::sqrt(-2 * std::log(uniform())) * sigma;
    const double angle = 2 * M_PI * uniform();
    (*image)[i] += static_cast<float>(radius * std::cos(angle));
    if (i + 1 < image->size()) (*image)[i + 1] += static_cast<float>(radius * std::sin(angle));
  }
}

}  // namespace

double PrintSeenAt(const LensSheet& lens, double printWidthMm, double x, double y) {
  const double pitch = kMmPerInch / lens.lpi;
  const double shift = -y * std::tan(lens.slantDeg * M_PI / 180);
  // Rounds to the nearest lens centre at this height. At 60 LPI the pitch is 0.4233 mm, so with no
  // phase or slant x = 1 mm is lens 2.36, rounds to 2 and is seen at 0.847 mm.
  const double centre = (std::round((x - shift) / pitch - lens.phase) + lens.phase) * pitch + shift;
  if (lens.viewDistanceMm <= 0) return centre;
  const double eye = printWidthMm / 2;
  // The eye is taken to be over the middle of the print. For a 100 mm print, depth 1 and distance
  // 250, a centre at 90 mm shows 90 + 40 / 250 = 90.16 mm.
  return centre + (centre - eye) * lens.depthMm / lens.viewDistanceMm;
}

GreyRaster SimulateScan(const GreyRaster& print, const LensSheet& lens, const ScanSettings& scan) {
  const Placement place = PlaceOnGlass(print, scan);
  GreyRaster out;
  out.dpiX = out.dpiY = scan.dpi;
  out.width = static_cast<int>(std::ceil(place.glassW * scan.dpi / kMmPerInch));
  out.height = static_cast<int>(std::ceil(place.glassH * scan.dpi / kMmPerInch));
  const int sub = SubSamples(std::max(print.dpiX, print.dpiY), scan.dpi);
  const double pixelX = kMmPerInch / scan.dpi * (1 + scan.scaleErrorX);
  const double pixelY = kMmPerInch / scan.dpi * (1 + scan.scaleErrorY);
  // The centre is worked out with the nominal pixel size, while the samples below use the true
  // one, so a scale error stretches the picture from the scan's top-left corner.
  const double centreX = out.width * kMmPerInch / scan.dpi / 2 + scan.offsetXMm;
  const double centreY = out.height * kMmPerInch / scan.dpi / 2 + scan.offsetYMm;
  std::vector<float> image(static_cast<std::size_t>(out.width) * out.height);
  ForRowBlocks(out.height, [&](int begin, int end) {
    for (int row = begin; row < end; ++row)
      for (int column = 0; column < out.width; ++column) {
        int sum = 0;
        for (int sy = 0; sy < sub; ++sy)
          for (int sx = 0; sx < sub; ++sx) {
            const double gx = (column + (sx + 0.5) / sub) * pixelX - centreX;
            const double gy = (row + (sy + 0.5) / sub) * pixelY - centreY;
            // The inverse rotation, from glass to sheet: the sheet's x axis comes out turned by
            // rotationDeg towards positive y, which is downwards.
            const double x = place.sheetW / 2 + place.cosA * gx + place.sinA * gy;
            const double y = place.sheetH / 2 - place.sinA * gx + place.cosA * gy;
            sum += PrintValueAt(print, lens, place.sheetW, x, y);
          }
        image[static_cast<std::size_t>(row) * out.width + column] =
            static_cast<float>(sum) / (sub * sub);
      }
  });
  Blur(&image, out.width, out.height, scan.blurSigma);
  // The noise setting is a fraction of full scale, so 0.02 is 5.1 grey levels.
  AddNoise(&image, scan.noise * 255, scan.seed);
  out.pixels.resize(image.size());
  // Noise can carry a value past either end of the grey range, so it is clamped before it becomes
  // a byte.
  for (std::size_t i = 0; i < image.size(); ++i)
    out.pixels[i] = static_cast<std::uint8_t>(std::clamp(std::lround(image[i]), 0L, 255L));
  return out;
}

}  // namespace print
