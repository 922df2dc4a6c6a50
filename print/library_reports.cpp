/*
 * Hooks that silence libtiff, libpng and libjpeg, and turn a fatal error in the latter two into a
 * longjmp. The caller must have called setjmp on the matching buffer first.
 */
#include "print/library_reports.h"

namespace print {

namespace {

int IgnoreTiffReport(TIFF*, void*, const char*, const char*, va_list) {
  return 1;
}

void JpegJumpOnError(j_common_ptr info) {
  // The cast holds because `base` is the first member of JpegErrors and info->err points to it.
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void JpegIgnoreMessage(j_common_ptr, int) {}

}  // namespace

void PngJumpOnError(png_structp png, png_const_charp) {
  std::longjmp(png_jmpbuf(png), 1);
}

void PngIgnoreWarning(png_structp, png_const_charp) {}

TIFF* OpenTiffQuietly(const std::string& path, const char* mode) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, IgnoreTiffReport, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, IgnoreTiffReport, nullptr);
  TIFF* tiff = TIFFOpenExt(path.c_str(), mode, options);
  TIFFOpenOptionsFree(options);
  return tiff;
}

jpeg_error_mgr* QuietJpegErrors(JpegErrors* errors) {
  // Fills in every hook, so the two replacements must come after it.
  jpeg_error_mgr* manager = jpeg_std_error(&errors->base);
  manager->error_exit = JpegJumpOnError;
  manager->emit_message = JpegIgnoreMessage;
  return manager;
}

}  // namespace print
