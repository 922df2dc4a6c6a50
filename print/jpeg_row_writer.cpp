// The JPEG row writer. libjpeg's error manager's exit hook longjmps back to the setjmp of the
// call that failed, in functions that own no object with a destructor.
#include <cmath>

#include "print/library_reports.h"
#include "print/print_file.h"

namespace print {

namespace {

// JFIF stores densities as 16-bit whole numbers, so 600.4 is written as 600.
UINT16 DotsPerInch(double dpi) {
  return static_cast<UINT16>(std::lround(dpi));
}

bool Start(jpeg_compress_struct* info, JpegErrors* errors, std::FILE* file,
           const PrintFileHeader& h) {
  // A jump target lasts only while the function that set it is running, so each function that
  // calls libjpeg sets its own.
  if (setjmp(errors->jump)) return false;
  jpeg_create_compress(info);
  jpeg_stdio_dest(info, file);
  info->image_width = static_cast<JDIMENSION>(h.width);
  info->image_height = static_cast<JDIMENSION>(h.height);
  info->input_components = 3;
  info->in_color_space = JCS_RGB;
  // The defaults depend on the input colour space set above, and would overwrite a quality or
  // density set before them.
  jpeg_set_defaults(info);
  jpeg_set_quality(info, h.jpegQuality, TRUE);
  info->write_JFIF_header = TRUE;
  info->density_unit = 1;  // dots per inch
  info->X_density = DotsPerInch(h.dpiX);
  info->Y_density = DotsPerInch(h.dpiY);
  // The settings must be complete by this call, and extra markers fit only between it and the
  // first scanline.
  jpeg_start_compress(info, TRUE);
  if (!h.lensSettings.empty()) {
    const std::string comment = std::string(kLensSettingsKey) + " " + h.lensSettings;
    jpeg_write_marker(info, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()),
                      static_cast<unsigned>(comment.size()));
  }
  return true;
}

bool WriteScanlines(jpeg_compress_struct* info, JpegErrors* errors, const std::uint8_t* rgb,
                    int rows) {
  if (setjmp(errors->jump)) return false;
  for (int r = 0; r < rows; ++r) {
    // libjpeg's row type is not const, but compression only reads the samples.
    JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<std::size_t>(r) * info->image_width * 3);
    jpeg_write_scanlines(info, &row, 1);
  }
  return true;
}

bool End(jpeg_compress_struct* info, JpegErrors* errors) {
  if (setjmp(errors->jump)) return false;
  // Fails, through the jump, if fewer rows than the header's height were written.
  jpeg_finish_compress(info);
  return true;
}

// Owns the file and the compressor; after one failed write, ok_ stays false and libjpeg is given
// no more rows.
class JpegRowWriter final : public PrintRowWriter {
 public:
  explicit JpegRowWriter(std::FILE* file) : file_(file) { info_.err = QuietJpegErrors(&errors_); }
  ~JpegRowWriter() override { Close(); }

  bool Open(const PrintFileHeader& header) {
    // Set before Start so that a start that fails halfway is still cleaned up by Close.
    created_ = true;
    return Start(&info_, &errors_, file_, header);
  }
  bool WriteRows(const std::uint8_t* rgb, int rows) override {
    ok_ = ok_ && WriteScanlines(&info_, &errors_, rgb, rows);
    return ok_;
  }
  bool Finish() override {
    ok_ = ok_ && End(&info_, &errors_);
    // Close comes first so that the file is closed even when compression has failed.
    return Close() && ok_;
  }

 private:
  bool Close() {
    if (!file_) return true;
    if (created_) jpeg_destroy_compress(&info_);
    // Closing flushes the last buffered bytes, so a full disk may show only here.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed;
  }

  std::FILE* file_;
  jpeg_compress_struct info_{};
  JpegErrors errors_{};
  bool created_ = false;
  bool ok_ = true;
};

}  // namespace

std::unique_ptr<PrintRowWriter> OpenJpegRowWriter(const std::string& path,
                                                  const PrintFileHeader& header) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return nullptr;
  auto writer = std::make_unique<JpegRowWriter>(file);
  // The writer's destructor then releases the compressor and closes the file.
  if (!writer->Open(header)) return nullptr;
  return writer;
}

}  // namespace print
