// JPEG through libjpeg-turbo. Its error manager's exit hook longjmps back to the setjmp of
// the function that called the library (which owns no object with a destructor after it),
// and its message hook prints nothing. EXIF orientation is not applied.
#include <algorithm>
#include <csetjmp>
#include <cstdio>  // before jpeglib.h, which uses FILE and size_t without including it
#include <cstdlib>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

#include "platform/codec/data_bounds.h"
#include "platform/codec/formats.h"
#include "platform/codec/growing_rows.h"

namespace platform::codec {

namespace {

struct ErrorManager {
  jpeg_error_mgr library;
  std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}
void SayNothing(j_common_ptr) {}

// A file that ends before its last scan would come out with grey rows in place of its
// pixels: that is a truncated file, not a picture; nor is a progressive file that refines
// coefficients it never gave, which would escape the bound on pixels per byte of scans. Other
// warnings are survivable.
void FailWhenTruncated(j_common_ptr info, int level) {
  if (level < 0 &&
      (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_BOGUS_PROGRESSION)) {
    JumpOnError(info);
  }
}

// What the library may allocate for an arithmetic-coded picture in several scans (its
// coefficients), beyond which it refuses the file.
constexpr long kArithmeticLibraryMemory = 48L << 20;

jpeg_error_mgr* QuietErrors(ErrorManager& errors) {
  jpeg_error_mgr* manager = jpeg_std_error(&errors.library);
  manager->error_exit = JumpOnError;
  manager->output_message = SayNothing;
  manager->emit_message = FailWhenTruncated;
  return manager;
}

// CMYK as Adobe writes it (inverted, 255 meaning no ink) or plain; YCCK arrives converted to
// CMYK by the library.
std::uint32_t CmykToArgb(const JSAMPLE* p, bool inverted) {
  unsigned c = p[0], m = p[1], y = p[2], k = p[3];
  if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
  const auto channel = [k](unsigned v) { return (v * k + 127) / 255; };
  return 0xFF000000u | channel(c) << 16 | channel(m) << 8 | channel(y);
}

// How many times as many pixels a block of the least sampled component covers as one of the
// most sampled.
std::uint64_t SamplingSpread(const jpeg_decompress_struct& info) {
  int leastH = 4, leastV = 4, mostH = 1, mostV = 1;
  for (int i = 0; i < info.num_components; ++i) {
    const jpeg_component_info& c = info.comp_info[i];
    leastH = std::min(leastH, c.h_samp_factor), leastV = std::min(leastV, c.v_samp_factor);
    mostH = std::max(mostH, c.h_samp_factor), mostV = std::max(mostV, c.v_samp_factor);
  }
  return static_cast<std::uint64_t>(mostH / std::max(1, leastH)) *
         static_cast<std::uint64_t>(mostV / std::max(1, leastV));
}

// Where the first scan's data starts: what the library has read of the file so far.
std::size_t ScanStart(const jpeg_decompress_struct& info, Bytes bytes) {
  return bytes.size() - info.src->bytes_in_buffer;
}

bool ReadJpeg(jpeg_decompress_struct& info, ErrorManager& errors, Bytes bytes, Picture& picture,
              std::vector<JSAMPLE>& row) {
  if (setjmp(errors.jump)) return false;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!PictureSizeAllowed(info.image_width, info.image_height)) return false;
  // A Huffman-coded scan spends at least a bit on each 8 x 8 block of a component it holds,
  // and a component sampled less than the most sampled one has blocks that cover more pixels:
  // a picture larger than its scans can fill that way comes from a damaged header, whatever
  // comments or padding the file holds besides.
  if (!info.arith_code &&
      std::uint64_t{info.image_width} * info.image_height >
          JpegMostPixels(JpegScanBytes(bytes, ScanStart(info, bytes)), SamplingSpread(info))) {
    return false;
  }
  // Arithmetic coding has no such bound: the library's buffers for a picture in several scans
  // are limited instead, and the rows read are stored as they arrive.
  if (info.arith_code) info.mem->max_memory_to_use = kArithmeticLibraryMemory;
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  const std::size_t width = info.output_width;
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  const std::size_t whole = width * info.output_height;
  if (!info.arith_code) picture.pixels.reserve(whole);
  if (cmyk) row.resize(width * 4);
  while (info.output_scanline < info.output_height) {
    std::uint32_t* out = AddRow(picture.pixels, width, whole);
    JSAMPROW target = cmyk ? row.data() : reinterpret_cast<JSAMPROW>(out);
    if (jpeg_read_scanlines(&info, &target, 1) != 1) return false;
    if (!cmyk) continue;
    for (std::size_t x = 0; x < width; ++x) {
      out[x] = CmykToArgb(row.data() + 4 * x, info.saw_Adobe_marker);
    }
  }
  jpeg_finish_decompress(&info);
  return true;
}

bool WriteJpeg(jpeg_compress_struct& info, ErrorManager& errors, const SourceBitmap& bitmap,
               int quality, std::vector<JSAMPLE>& row, unsigned char** out, unsigned long* size) {
  if (setjmp(errors.jump)) return false;
  jpeg_mem_dest(&info, out, size);
  info.image_width = static_cast<JDIMENSION>(bitmap.width);
  info.image_height = static_cast<JDIMENSION>(bitmap.height);
  info.input_components = 4;
  info.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const std::size_t width = static_cast<std::size_t>(bitmap.width);
  while (info.next_scanline < info.image_height) {
    const std::size_t first = info.next_scanline * width;
    JSAMPROW source;
    if (bitmap.Indexed()) {
      auto* words = reinterpret_cast<std::uint32_t*>(row.data());
      for (std::size_t x = 0; x < width; ++x) words[x] = bitmap.Colour(first + x);
      source = row.data();
    } else {
      // The library only reads the row.
      source = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(bitmap.rgb.data() + first));
    }
    jpeg_write_scanlines(&info, &source, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

}  // namespace

std::optional<Picture> DecodeJpeg(Bytes bytes) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = QuietErrors(errors);
  jpeg_create_decompress(&info);
  Picture picture;
  std::vector<JSAMPLE> row;
  const bool read = ReadJpeg(info, errors, bytes, picture, row);
  jpeg_destroy_decompress(&info);
  if (!read) return std::nullopt;
  return picture;
}

EncodedFile EncodeJpeg(const SourceBitmap& bitmap, const EncodeOptions& options) {
  if (!bitmap.Valid()) return std::nullopt;
  jpeg_compress_struct info{};
  ErrorManager errors{};
  info.err = QuietErrors(errors);
  jpeg_create_compress(&info);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(bitmap.width) * 4);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  const int quality = options.jpegQuality < 0     ? 0
                      : options.jpegQuality > 100 ? 100
                                                  : options.jpegQuality;
  const bool written = WriteJpeg(info, errors, bitmap, quality, row, &out, &size);
  jpeg_destroy_compress(&info);
  EncodedFile file;
  if (written) file.emplace(out, out + size);
  std::free(out);
  return file;
}

}  // namespace platform::codec
