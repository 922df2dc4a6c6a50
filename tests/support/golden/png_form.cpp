// Reading a PNG's stored form through libpng. libpng reports errors by longjmp; only the file
// and the read struct are held across it, and both are released on either path.
#include "tests/support/golden/png_form.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

const char* ColourTypeName(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_GRAY:
      return "grey";
    case PNG_COLOR_TYPE_RGB:
      return "RGB";
    case PNG_COLOR_TYPE_PALETTE:
      return "palette";
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return "grey+alpha";
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return "RGBA";
    default:
      return "unknown colour type";
  }
}

// The body of ReadPngForm once both libpng structs exist; a libpng error lands at the setjmp.
bool ReadWith(png_structp png, png_infop info, std::FILE* file, PngForm* form) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_read_info(png, info);
  form->width = static_cast<int>(png_get_image_width(png, info));
  form->height = static_cast<int>(png_get_image_height(png, info));
  form->bitDepth = png_get_bit_depth(png, info);
  form->colourType = png_get_color_type(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  form->palette.clear();
  if (png_get_PLTE(png, info, &colours, &count)) {
    for (int i = 0; i < count; ++i) {
      form->palette.push_back(static_cast<std::uint32_t>(colours[i].red) << 16 |
                              static_cast<std::uint32_t>(colours[i].green) << 8 | colours[i].blue);
    }
  }
  png_set_packing(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  form->bytesPerPixel = form->width > 0 ? static_cast<int>(rowBytes / form->width) : 0;
  form->samples.assign(rowBytes * form->height, 0);
  // Row by row into the caller's buffer: nothing with a destructor lives across the setjmp.
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < form->height; ++y) {
      png_read_row(png, form->samples.data() + y * rowBytes, nullptr);
    }
  }
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

bool ReadPngForm(const std::string& path, PngForm* form, std::string* error) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    *error = "cannot open " + path;
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  const bool read = info != nullptr && ReadWith(png, info, file.get(), form);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!read) *error = path + " is not a readable PNG file";
  return read;
}

std::string DescribeForm(const PngForm& form) {
  std::string text = std::to_string(form.width) + "x" + std::to_string(form.height) + " " +
                     ColourTypeName(form.colourType) + " " + std::to_string(form.bitDepth) + "-bit";
  if (!form.palette.empty()) text += ", " + std::to_string(form.palette.size()) + " colours";
  return text;
}

bool SameForm(const PngForm& a, const PngForm& b) {
  return a.width == b.width && a.height == b.height && a.bitDepth == b.bitDepth &&
         a.colourType == b.colourType && a.palette == b.palette;
}
