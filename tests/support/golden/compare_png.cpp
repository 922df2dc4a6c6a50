// Golden pictures: the verdict, the report and the files that show where a picture differs.
#include "tests/support/golden/compare_png.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tests/support/golden/pixel_diff.h"
#include "tests/support/golden/png_form.h"
#include "tests/support/png_picture.h"

namespace {

// An opaque colour prints as six digits; any other gets its alpha appended, so 0xFF0300FF gives
// "#0300FF" and 0x800300FF gives "#0300FF80".
std::string Hex(std::uint32_t argb) {
  char text[16];
  if ((argb >> 24) == 0xFF) {
    std::snprintf(text, sizeof text, "#%06X", argb & 0xFFFFFF);
  } else {
    std::snprintf(text, sizeof text, "#%06X%02X", argb & 0xFFFFFF, argb >> 24);
  }
  return text;
}

// The point comes from a diff over the larger extent, so it can lie outside one of the pictures;
// the bounds are checked before At reads the pixel.
std::string PixelAt(const Picture& picture, int x, int y, const char* which) {
  if (x >= picture.width || y >= picture.height) {
    return std::string("outside the ") + which + " picture";
  }
  return std::string(which) + " " + Hex(picture.At(x, y));
}

// Names only the first entry that differs. Palettes of different length give an empty string,
// since DescribeForm already puts both colour counts in the report.
std::string PaletteFinding(const PngForm& expected, const PngForm& actual) {
  if (expected.palette.size() != actual.palette.size()) return {};
  for (std::size_t i = 0; i < expected.palette.size(); ++i) {
    if (expected.palette[i] != actual.palette[i]) {
      // Entries are stored as 0x00RRGGBB; without the alpha set here Hex would print them as eight
      // digits ending in 00.
      return "; palette entry " + std::to_string(i) + ": expected " +
             Hex(0xFF000000 | expected.palette[i]) + ", actual " +
             Hex(0xFF000000 | actual.palette[i]);
    }
  }
  return {};
}

bool WritePicture(const std::string& path, const Picture& picture) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(picture.width);
  png.height = static_cast<png_uint_32>(picture.height);
  png.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB in memory on this little-endian platform
  // A row stride of 0 lets libpng work it out from the width, which fits pixels stored without
  // padding.
  return png_image_write_to_file(&png, path.c_str(), 0, picture.pixels.data(), 0, nullptr) != 0;
}

// Writes the two files beside the run's picture and says where they are.
std::string WriteArtefacts(const std::string& actual, const PixelDiff& diff,
                           const std::string& folder) {
  const std::string stem = std::filesystem::path(actual).stem().string();
  const std::string actualCopy = folder + "/" + stem + "_actual.png";
  const std::string diffFile = folder + "/" + stem + "_diff.png";
  std::error_code error;
  // With an error code the copy does not throw, so a failed copy becomes a line in the report and
  // the diff picture is still tried.
  std::filesystem::copy_file(actual, actualCopy, std::filesystem::copy_options::overwrite_existing,
                             error);
  std::string report =
      error ? "  cannot write " + actualCopy + "\n" : "  actual: " + actualCopy + "\n";
  // The size is tested first, so libpng is not handed an empty picture.
  if (diff.marked.width == 0 || diff.marked.height == 0 || !WritePicture(diffFile, diff.marked)) {
    return report + "  no diff picture\n";
  }
  return report + "  diff:   " + diffFile + "\n";
}

}  // namespace

GoldenResult ComparePng(const std::string& expected, const std::string& actual, int tolerance,
                        const std::string& artefactFolder) {
  const std::string name = std::filesystem::path(expected).filename().string();
  PngForm expectedForm, actualForm;
  std::string error;
  // The second file is read only if the first succeeded, so the error belongs to the file that
  // failed. No pictures are written on this path.
  if (!ReadPngForm(expected, &expectedForm, &error) || !ReadPngForm(actual, &actualForm, &error)) {
    return {false, name + ": " + error + "\n"};
  }
  const bool sameForm = SameForm(expectedForm, actualForm);
  // Stored samples are compared only between equal forms, which makes one offset point at the same
  // pixel in both buffers.
  const bool exact = tolerance == 0 && sameForm;
  const Picture expectedPixels = ReadPngWithAlpha(expected);
  const Picture actualPixels = ReadPngWithAlpha(actual);
  const auto samplesDiffer = [&](int x, int y) {
    if (!exact) return false;
    const std::size_t size = static_cast<std::size_t>(expectedForm.bytesPerPixel);
    // In a 4-pixel-wide palette picture with one byte a pixel, (1, 2) starts at byte 2 * 4 + 1 =
    // 9.
    const std::size_t at = (static_cast<std::size_t>(y) * expectedForm.width + x) * size;
    return !std::equal(expectedForm.samples.begin() + at, expectedForm.samples.begin() + at + size,
                       actualForm.samples.begin() + at);
  };
  // This runs even when the forms differ, so one report can hold both a form finding and a pixel
  // finding.
  const PixelDiff diff = DiffPixels(expectedPixels, actualPixels, tolerance, samplesDiffer);
  // Both conditions are needed: a palette entry changed by one step passes as pixels at tolerance
  // 1, yet still fails by form.
  if (sameForm && diff.count == 0) return {true, {}};

  std::string report;
  if (!sameForm) {
    report += name + ": form differs: expected " + DescribeForm(expectedForm) + ", actual " +
              DescribeForm(actualForm) + PaletteFinding(expectedForm, actualForm) + "\n";
  }
  if (diff.count > 0) {
    // The total is the larger extent, not the golden's own size: 4x3 against 5x3 counts out of 15.
    report += name + ": " + std::to_string(diff.count) + " of " +
              std::to_string(diff.marked.pixels.size()) + " pixels differ from " + expected +
              " (tolerance " + std::to_string(tolerance) + "); first at (" +
              std::to_string(diff.firstX) + ", " + std::to_string(diff.firstY) +
              "): " + PixelAt(expectedPixels, diff.firstX, diff.firstY, "expected") + ", " +
              PixelAt(actualPixels, diff.firstX, diff.firstY, "actual") + "\n";
  }
  if (!artefactFolder.empty()) report += WriteArtefacts(actual, diff, artefactFolder);
  return {false, report};
}
