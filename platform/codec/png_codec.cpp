// PNG through libpng. libpng reports errors by calling back; the callbacks here longjmp back
// to the setjmp of the function that made the call, which owns no object with a destructor
// after it, and say nothing on stderr.
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "platform/codec/data_bounds.h"
#include "platform/codec/formats.h"
#include "platform/codec/growing_rows.h"

namespace platform::codec {

namespace {

[[noreturn]] void JumpOnError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

struct MemoryReader {
  Bytes bytes;
  std::size_t position = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (reader->bytes.size() - reader->position < count) png_error(png, "truncated");
  std::memcpy(out, reader->bytes.data() + reader->position, count);
  reader->position += count;
}

void AppendToVector(png_structp png, png_bytep data, png_size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}

void FlushNothing(png_structp) {}

// The file's colour table with the alpha of its tRNS entries.
void ReadPalette(png_structp png, png_infop info, Picture& picture) {
  png_colorp colours = nullptr;
  int count = 0;
  if (!png_get_PLTE(png, info, &colours, &count)) return;
  png_bytep alphas = nullptr;
  int alphaCount = 0;
  png_color_16p ignored = nullptr;
  png_get_tRNS(png, info, &alphas, &alphaCount, &ignored);
  picture.palette.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::uint32_t alpha = i < alphaCount ? alphas[i] : 0xFF;
    picture.palette[static_cast<std::size_t>(i)] =
        alpha << 24 | std::uint32_t{colours[i].red} << 16 | std::uint32_t{colours[i].green} << 8 |
        colours[i].blue;
  }
}

std::uint64_t FilteredBytes(png_structp png, png_infop info) {
  return PngFilteredBytes(png_get_image_width(png, info), png_get_image_height(png, info),
                          unsigned{png_get_channels(png, info)} * png_get_bit_depth(png, info),
                          png_get_interlace_type(png, info) != PNG_INTERLACE_NONE);
}

// An interlaced picture's passes each write into every row, so its rows are all allocated
// before the first pass; a large one is therefore allocated only once its data has been
// inflated through to its end.
bool ReadInterlacedRows(png_structp png, Bytes bytes, std::uint64_t filteredBytes, Picture& picture,
                        std::vector<png_bytep>& rows) {
  const std::size_t width = static_cast<std::size_t>(picture.width);
  const std::size_t height = static_cast<std::size_t>(picture.height);
  if (width * height > kPixelsWithoutProof &&
      PngInflatedBytes(bytes, filteredBytes) < filteredBytes) {
    return false;
  }
  picture.pixels.resize(width * height);
  rows.resize(height);
  for (std::size_t y = 0; y < height; ++y) {
    rows[y] = reinterpret_cast<png_bytep>(picture.pixels.data() + y * width);
  }
  png_read_image(png, rows.data());
  return true;
}

// Plain rows, stored as they arrive in a buffer that grows with them (beyond the pixels
// allocated on the header's word), so that data cut short costs only the rows it held.
void ReadPlainRows(png_structp png, Picture& picture) {
  const std::size_t width = static_cast<std::size_t>(picture.width);
  const std::size_t height = static_cast<std::size_t>(picture.height);
  picture.pixels.reserve(std::min<std::size_t>(width * height, kPixelsWithoutProof));
  for (std::size_t y = 0; y < height; ++y) {
    png_read_row(png, reinterpret_cast<png_bytep>(AddRow(picture.pixels, width, width * height)),
                 nullptr);
  }
}

bool ReadPng(png_structp png, png_infop info, Bytes bytes, Picture& picture,
             std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (!PictureSizeAllowed(width, height)) return false;
  const std::uint64_t filteredBytes = FilteredBytes(png, info);
  if (!PngDataCouldFill(bytes, filteredBytes)) return false;
  const int colourType = png_get_color_type(png, info);
  if (colourType == PNG_COLOR_TYPE_PALETTE) ReadPalette(png, info, picture);
  // Everything to 8-bit B, G, R, A bytes: a little-endian 0xAARRGGBB word per pixel.
  png_set_expand(png);
  png_set_strip_16(png);
  if (!(colourType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  const bool interlaced = png_set_interlace_handling(png) > 1;
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != std::size_t{width} * 4) return false;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  if (interlaced) return ReadInterlacedRows(png, bytes, filteredBytes, picture, rows);
  ReadPlainRows(png, picture);
  return true;
}

bool WritePng(png_structp png, png_infop info, const SourceBitmap& bitmap,
              std::vector<std::uint8_t>& row, std::vector<std::uint8_t>& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, AppendToVector, FlushNothing);
  // zlib's largest hash table, and its default strategy rather than libpng's choice for
  // filtered rows (which passes over short matches): on photographs deflate then runs faster
  // at the same level and writes a few per cent fewer bytes, for the same pixels.
  png_set_compression_mem_level(png, 9);
  png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
  const auto width = static_cast<png_uint_32>(bitmap.width);
  if (bitmap.Indexed()) {
    png_set_IHDR(png, info, width, static_cast<png_uint_32>(bitmap.height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color colours[256];
    for (int i = 0; i < 256; ++i) {
      const std::uint32_t c = bitmap.colours[static_cast<std::size_t>(i)];
      colours[i] = {static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8),
                    static_cast<png_byte>(c)};
    }
    png_set_PLTE(png, info, colours, 256);
  } else {
    png_set_IHDR(png, info, width, static_cast<png_uint_32>(bitmap.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  }
  png_write_info(png, info);
  for (int y = 0; y < bitmap.height; ++y) {
    bitmap.PackRow(y, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::optional<Picture> DecodePng(Bytes bytes) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
  if (png == nullptr) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  MemoryReader reader{bytes};
  png_set_read_fn(png, &reader, ReadFromMemory);
  // Of the chunks only the picture's own and the palette's transparency are used: the others
  // are skipped unread (a text chunk claiming 2 GB is not allocated for), and what libpng
  // would let pass as a benign error is an error.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_benign_errors(png, 0);
  png_set_chunk_malloc_max(png, 8u << 20);
  Picture picture;
  std::vector<png_bytep> rows;
  const bool read = info != nullptr && ReadPng(png, info, bytes, picture, rows);
  png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
  if (!read) return std::nullopt;
  return picture;
}

EncodedFile EncodePng(const SourceBitmap& bitmap, const EncodeOptions&) {
  if (!bitmap.Valid()) return std::nullopt;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
  if (png == nullptr) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(bitmap.width) * 3);
  std::vector<std::uint8_t> out;
  const bool written = info != nullptr && WritePng(png, info, bitmap, row, out);
  png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
  if (!written) return std::nullopt;
  return out;
}

}  // namespace platform::codec
