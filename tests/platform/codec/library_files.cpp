/*
 * Builds PNG, JPEG, GIF and TIFF files for tests by driving libpng, libjpeg, giflib and libtiff
 * directly from a description of the picture. PNG and GIF bytes arrive through callbacks that
 * append to the result, JPEG bytes gather in a buffer the library allocates, and TIFF goes through
 * a temporary file that is read back. The writers share no state. Each keeps its library's order
 * of settings, header, rows and finish, and the result is complete only after the last step.
 */
#include "tests/platform/codec/library_files.h"

#include <gif_lib.h>
#include <png.h>
#include <tiffio.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace codec_test {

namespace {

void AppendPng(png_structp png, png_bytep data, png_size_t count) {
  auto* out = static_cast<File*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}
// Nothing is buffered here, but a null callback would make libpng use its default flush, which
// treats the io pointer as a C stream.
void NoFlush(png_structp) {}

// The returned count tells giflib that everything was written; a smaller one would count as a
// write error.
int AppendGif(GifFileType* gif, const GifByteType* data, int count) {
  auto* out = static_cast<File*>(gif->UserData);
  out->insert(out->end(), data, data + count);
  return count;
}

}  // namespace

File WritePng(const PngSpec& spec) {
  File out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // With no error handler given, libpng reports errors by jumping back here, where they become an
  // exception.
  if (setjmp(png_jmpbuf(png))) throw std::runtime_error("libpng failed to write the test file");
  png_set_write_fn(png, &out, AppendPng, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(spec.width),
               static_cast<png_uint_32>(spec.height), spec.bitDepth, spec.colourType,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Three bytes make one entry, so 12 bytes give 4 colours. Palette and alpha must both be set
  // before png_write_info, which writes their chunks.
  if (!spec.palette.empty()) {
    png_set_PLTE(png, info, reinterpret_cast<png_const_colorp>(spec.palette.data()),
                 static_cast<int>(spec.palette.size() / 3));
  }
  if (!spec.paletteAlpha.empty()) {
    png_set_tRNS(png, info, spec.paletteAlpha.data(), static_cast<int>(spec.paletteAlpha.size()),
                 nullptr);
  }
  png_write_info(png, info);
  // Taking the stride from the data also suits depths that pack several pixels into a byte: 8
  // bytes over 4 rows is 2 per row. The height must not be zero.
  const std::size_t stride = spec.rows.size() / static_cast<std::size_t>(spec.height);
  std::vector<png_bytep> rows;
  for (int y = 0; y < spec.height; ++y) {
    rows.push_back(const_cast<png_bytep>(spec.rows.data() + static_cast<std::size_t>(y) * stride));
  }
  // Given all rows at once, in plain top-down order, libpng makes the Adam7 passes itself.
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

File WriteJpeg(int width, int height, int components, int inputSpace, int stored,
               const std::vector<std::uint8_t>& samples, int h, int v) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = static_cast<J_COLOR_SPACE>(inputSpace);
  // The defaults depend on the input colour space and component count, so those come first. The
  // sampling factors come after jpeg_set_colorspace, which resets them.
  jpeg_set_defaults(&info);
  jpeg_set_colorspace(&info, static_cast<J_COLOR_SPACE>(stored));
  jpeg_set_quality(&info, 100, TRUE);
  info.comp_info[0].h_samp_factor = h;
  info.comp_info[0].v_samp_factor = v;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row =
        const_cast<JSAMPROW>(samples.data() + info.next_scanline * static_cast<std::size_t>(width) *
                                                  static_cast<std::size_t>(components));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  File out(buffer, buffer + size);
  // jpeg_mem_dest leaves the buffer to its caller, so it is freed once copied.
  std::free(buffer);
  return out;
}

File WriteGif(const GifSpec& spec) {
  File out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, AppendGif, &error);
  std::vector<GifColorType> colours;
  for (std::size_t i = 0; i + 2 < spec.colours.size(); i += 3) {
    colours.push_back({spec.colours[i], spec.colours[i + 1], spec.colours[i + 2]});
  }
  // giflib accepts only a power of two as the number of colours. It copies the map into the screen
  // description, so this one is freed separately at the end.
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, spec.screenWidth, spec.screenHeight, 8, 0, map);
  // A negative index means no transparency. The extension has to precede the image it applies to.
  if (spec.transparent >= 0) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, spec.transparent};
    GifByteType block[4];
    EGifGCBToExtension(&control, block);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block);
  }
  EGifPutImageDesc(gif, spec.left, spec.top, spec.width, spec.height, spec.interlaced, nullptr);
  // An interlaced frame's rows go in pass order.
  std::vector<int> order;
  if (spec.interlaced) {
    // For 7 rows the order is 0, then 4, then 2 and 6, then 1, 3 and 5.
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
      for (int y = start; y < spec.height; y += step) order.push_back(y);
    }
  } else {
    for (int y = 0; y < spec.height; ++y) order.push_back(y);
  }
  for (const int y : order) {
    EGifPutLine(
        gif,
        const_cast<GifPixelType*>(spec.indices.data() + static_cast<std::size_t>(y * spec.width)),
        spec.width);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

File WriteTiff(const TiffSpec& spec) {
  char path[] = "/tmp/codec_test_XXXXXX";
  // mkstemp creates the file under a unique name; libtiff then opens it by path, so the descriptor
  // is not needed.
  const int descriptor = mkstemp(path);
  if (descriptor < 0) throw std::runtime_error("no temporary file");
  close(descriptor);
  TIFF* tiff = TIFFOpen(path, "w");
  // Samples must be whole bytes: 3 pixels of 3 samples at 16 bits take 18 bytes a row.
  const std::size_t stride = static_cast<std::size_t>(spec.width * spec.samplesPerPixel) *
                             static_cast<std::size_t>(spec.bits / 8);
  // Every page repeats the same samples. The fields are set again each time because
  // TIFFWriteDirectory starts a new, empty directory.
  for (int page = 0; page < spec.pages; ++page) {
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, spec.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, spec.height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, spec.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, spec.samplesPerPixel);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, spec.photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    if (spec.alpha) {
      const std::uint16_t kind = EXTRASAMPLE_UNASSALPHA;
      TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &kind);
    }
    if (!spec.colourMap.empty()) {
      // The map holds all reds, then all greens, then all blues: 768 values make three runs of
      // 256.
      const std::size_t n = spec.colourMap.size() / 3;
      TIFFSetField(tiff, TIFFTAG_COLORMAP, spec.colourMap.data(), spec.colourMap.data() + n,
                   spec.colourMap.data() + 2 * n);
    }
    for (int y = 0; y < spec.height; ++y) {
      TIFFWriteScanline(tiff, const_cast<std::uint8_t*>(spec.samples.data() + y * stride),
                        static_cast<std::uint32_t>(y), 0);
    }
    TIFFWriteDirectory(tiff);
  }
  // Closing flushes the file, so it must come before reading it back.
  TIFFClose(tiff);
  std::ifstream file(path, std::ios::binary);
  File out{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::remove(path);
  return out;
}

}  // namespace codec_test
