// PNG output through libpng, RGB and palette. libpng reports errors by longjmp; nothing here owns
// resources that the jump would skip except the file and the write struct, released on both paths.
#include "tools/script/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <functional>

namespace {

std::vector<png_byte> RgbRow(const std::uint32_t* pixels, int width) {
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  for (int x = 0; x < width; ++x) {
    row[3 * x] = static_cast<png_byte>(pixels[x] >> 16);
    row[3 * x + 1] = static_cast<png_byte>(pixels[x] >> 8);
    row[3 * x + 2] = static_cast<png_byte>(pixels[x]);
  }
  return row;
}

// One image: its colour type, its palette (empty unless PNG_COLOR_TYPE_PALETTE) and its rows
// as PNG bytes.
struct PngImage {
  int width;
  int height;
  int colourType;
  std::vector<png_color> palette;
  std::function<std::vector<png_byte>(int y)> row;
};

// libpng's own handlers print to stderr; the runner says on the script's line that the file
// could not be written instead.
void StopQuietly(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

bool Encode(std::FILE* file, const PngImage& image) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, StopQuietly, IgnoreWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, image.colourType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!image.palette.empty()) {
    png_set_PLTE(png, info, image.palette.data(), static_cast<int>(image.palette.size()));
  }
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    std::vector<png_byte> row = image.row(y);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool WriteFile(const std::string& path, const PngImage& image) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = Encode(file, image);
  return std::fclose(file) == 0 && written;
}

bool Fits(int width, int height, std::size_t size) {
  return width > 0 && height > 0 &&
         size >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& pixels) {
  if (!Fits(width, height, pixels.size())) return false;
  return WriteFile(path, {width, height, PNG_COLOR_TYPE_RGB, {}, [&](int y) {
                            return RgbRow(pixels.data() + static_cast<std::size_t>(y) * width,
                                          width);
                          }});
}

bool WritePalettePng(const std::string& path, int width, int height,
                     const std::vector<std::uint8_t>& indices,
                     const std::vector<std::uint32_t>& palette) {
  if (!Fits(width, height, indices.size()) || palette.empty() || palette.size() > 256) {
    return false;
  }
  std::vector<png_color> colours;
  for (std::uint32_t c : palette) {
    colours.push_back(
        {static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
  }
  return WriteFile(path, {width, height, PNG_COLOR_TYPE_PALETTE, std::move(colours), [&](int y) {
                            const auto* row = indices.data() + static_cast<std::size_t>(y) * width;
                            return std::vector<png_byte>(row, row + width);
                          }});
}
