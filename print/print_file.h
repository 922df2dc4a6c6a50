// Writing a print row by row, at the printer's resolution, with the resolution stored: PNG
// with its pHYs chunk (pixels per metre) and the lens settings in a tEXt chunk, TIFF (LZW)
// with XResolution, YResolution and ResolutionUnit inch and the settings in
// ImageDescription, JPEG with its JFIF density in dots per inch and the settings in a comment.
// Rows are 8-bit RGB, top row first. Nothing of the whole print is held in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace print {

enum class PrintFormat { kPng, kTiff, kJpeg };

// By the name's extension (.png, .tif/.tiff, .jpg/.jpeg, any case); nullopt for another.
std::optional<PrintFormat> PrintFormatOf(std::string_view path);

// The key of the PNG text chunk that carries the lens settings, and the prefix of the TIFF
// description and JPEG comment that do.
inline constexpr char kLensSettingsKey[] = "guvkit-lens";

struct PrintFileHeader {
  int width = 0;
  int height = 0;
  double dpiX = 0;
  double dpiY = 0;
  std::string lensSettings;  // "key=value ..." (lens_settings_text.h); empty for none
  int jpegQuality = 95;
};

class PrintRowWriter {
 public:
  virtual ~PrintRowWriter() = default;
  // `rows` rows of width * 3 bytes each. False once the library or the disk failed.
  virtual bool WriteRows(const std::uint8_t* rgb, int rows) = 0;
  // Ends the file after the last row and closes it.
  virtual bool Finish() = 0;
};

// nullopt when the format can hold a file of this size and resolution, else why not: JPEG
// holds at most 65500 pixels a side and whole DPI up to 65535, PNG 2^31 - 1 pixels a side.
std::optional<std::string> CheckFormatLimits(PrintFormat format, int width, int height, double dpiX,
                                             double dpiY);

// Opens `path` for writing; nullptr when it cannot be opened.
std::unique_ptr<PrintRowWriter> OpenPrintRowWriter(PrintFormat format, const std::string& path,
                                                   const PrintFileHeader& header);

std::unique_ptr<PrintRowWriter> OpenPngRowWriter(const std::string& path,
                                                 const PrintFileHeader& header);
std::unique_ptr<PrintRowWriter> OpenTiffRowWriter(const std::string& path,
                                                  const PrintFileHeader& header);
std::unique_ptr<PrintRowWriter> OpenJpegRowWriter(const std::string& path,
                                                  const PrintFileHeader& header);

}  // namespace print
