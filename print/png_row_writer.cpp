// The PNG row writer. libpng reports errors by calling back; the callback longjmps to the
// setjmp of the call that failed, in functions that own no object with a destructor.
#include <cmath>

#include "print/library_reports.h"
#include "print/print_file.h"

namespace print {

namespace {

// PNG stores whole pixels per metre, so the value is rounded: 600 dpi becomes 23622, which reads
// back as about 599.9988.
png_uint_32 PixelsPerMetre(double dpi) {
  return static_cast<png_uint_32>(std::lround(dpi / kMetresPerInch));
}

bool WriteHeader(png_structp png, png_infop info, std::FILE* file, const PrintFileHeader& h) {
  // A jump target dies when its function returns, so each function here that calls libpng to write
  // must set its own before the first call.
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(h.width), static_cast<png_uint_32>(h.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(png, info, PixelsPerMetre(h.dpiX), PixelsPerMetre(h.dpiY), PNG_RESOLUTION_METER);
  png_set_compression_level(png, 6);
  png_text text{};
  if (!h.lensSettings.empty()) {
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = const_cast<char*>(kLensSettingsKey);
    text.text = const_cast<char*>(h.lensSettings.c_str());
    text.text_length = h.lensSettings.size();
    // libpng copies the key and text, so `text` may be local. The call must come before
    // png_write_info, which writes the chunks that precede the image data.
    png_set_text(png, info, &text, 1);
  }
  png_write_info(png, info);
  return true;
}

bool WriteRowsTo(png_structp png, const std::uint8_t* rgb, int rows, int width) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (int r = 0; r < rows; ++r)
    png_write_row(png, rgb + static_cast<std::size_t>(r) * static_cast<std::size_t>(width) * 3);
  return true;
}

bool WriteEnd(png_structp png) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_end(png, nullptr);
  return true;
}

class PngRowWriter final : public PrintRowWriter {
 public:
  // Takes ownership of the file and both libpng structures, any of which except the file may be
  // null.
  PngRowWriter(std::FILE* file, png_structp png, png_infop info, int width)
      : file_(file), png_(png), info_(info), width_(width) {}
  ~PngRowWriter() override { Close(); }

  bool WriteRows(const std::uint8_t* rgb, int rows) override {
    // A failure sticks: once ok_ is false, libpng is not called again and later calls return
    // false.
    ok_ = ok_ && WriteRowsTo(png_, rgb, rows, width_);
    return ok_;
  }

  bool Finish() override {
    ok_ = ok_ && WriteEnd(png_);
    // Close comes first in the condition so that the file is closed even when writing has failed.
    return Close() && ok_;
  }

 private:
  bool Close() {
    // A null file_ marks the writer as closed, which keeps the destructor from closing again after
    // Finish.
    if (!file_) return true;
    png_destroy_write_struct(&png_, &info_);
    // fclose flushes what is still buffered, so its result can be the first sign of a full disk.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed;
  }

  std::FILE* file_;
  png_structp png_;
  png_infop info_;
  int width_;
  bool ok_ = true;
};

}  // namespace

std::unique_ptr<PrintRowWriter> OpenPngRowWriter(const std::string& path,
                                                 const PrintFileHeader& header) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return nullptr;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngJumpOnError, PngIgnoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Built before the checks so that an early return destroys the writer, which frees whatever was
  // created and closes the file.
  auto writer = std::make_unique<PngRowWriter>(file, png, info, header.width);
  if (!png || !info || !WriteHeader(png, info, file, header)) return nullptr;
  return writer;
}

}  // namespace print
