// How the print files' libraries report trouble to this library: never on stderr, never by
// ending the process. libpng and libjpeg longjmp back to the setjmp of the call that failed
// (in functions that own no object with a destructor); libtiff's reports are dropped and its
// calls' results say what happened.
#pragma once

#include <png.h>
#include <tiffio.h>

#include <csetjmp>
#include <cstdio>
#include <string>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace print {

inline constexpr double kMetresPerInch = 0.0254;

void PngJumpOnError(png_structp png, png_const_charp message);
void PngIgnoreWarning(png_structp png, png_const_charp message);

// TIFFOpen with its reports dropped; nullptr when it cannot be opened.
TIFF* OpenTiffQuietly(const std::string& path, const char* mode);

// A libjpeg error manager whose exit hook longjmps to `jump`.
struct JpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};
jpeg_error_mgr* QuietJpegErrors(JpegErrors* errors);

}  // namespace print
