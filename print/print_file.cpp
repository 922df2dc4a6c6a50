/*
 * Chooses the format of a print from its file name, tests whether that format can hold it, and
 * passes opening on to the writer for the format.
 */
#include "print/print_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace print {

std::optional<PrintFormat> PrintFormatOf(std::string_view path) {
  // Only the part from the last dot counts, and a file named just ".png" has no extension, so it
  // gives nullopt.
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png") return PrintFormat::kPng;
  if (extension == ".tif" || extension == ".tiff") return PrintFormat::kTiff;
  if (extension == ".jpg" || extension == ".jpeg") return PrintFormat::kJpeg;
  return std::nullopt;
}

std::optional<std::string> CheckFormatLimits(PrintFormat format, int width, int height, double dpiX,
                                             double dpiY) {
  // Only JPEG needs a test here: an int side cannot exceed PNG's limit of 2^31 - 1.
  if (format != PrintFormat::kJpeg) return std::nullopt;
  if (width > 65500 || height > 65500)
    return "a JPEG holds at most 65500 pixels a side: use PNG or TIFF";
  // A fractional resolution such as 599.5 is refused rather than rounded.
  for (const double dpi : {dpiX, dpiY})
    if (dpi != std::floor(dpi) || dpi > 65535)
      return "a JPEG stores whole DPI up to 65535: use PNG or TIFF";
  return std::nullopt;
}

std::unique_ptr<PrintRowWriter> OpenPrintRowWriter(PrintFormat format, const std::string& path,
                                                   const PrintFileHeader& header) {
  switch (format) {
    case PrintFormat::kPng:
      return OpenPngRowWriter(path, header);
    case PrintFormat::kTiff:
      return OpenTiffRowWriter(path, header);
    case PrintFormat::kJpeg:
      return OpenJpegRowWriter(path, header);
  }
  // Reached only with a value that is no enumerator.
  return nullptr;
}

}  // namespace print
