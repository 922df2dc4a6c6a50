// TIFF through libtiff, over memory: the first page through the library's RGBA reader (which
// covers RGB, RGBA, palette, greyscale and 16-bit samples), written as LZW-compressed 8-bit
// RGB or palette pages. Errors and warnings go to handlers that keep them quiet.
#include <tiffio.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/codec/data_bounds.h"
#include "platform/codec/formats.h"

namespace platform::codec {

namespace {

// A file in memory that libtiff reads, or writes and reads back while it writes.
struct MemoryFile {
  Bytes input;
  std::vector<std::uint8_t>* output = nullptr;
  std::uint64_t position = 0;
  // libtiff reads past some damage (a colour map cut short turns a palette page into a
  // greyscale one) but reports it; such a file is not read.
  bool damaged = false;

  std::uint64_t Size() const { return output != nullptr ? output->size() : input.size(); }
  const std::uint8_t* Data() const { return output != nullptr ? output->data() : input.data(); }
};

MemoryFile& FileOf(thandle_t handle) {
  return *static_cast<MemoryFile*>(handle);
}

tmsize_t Read(thandle_t handle, void* out, tmsize_t count) {
  MemoryFile& file = FileOf(handle);
  if (count < 0 || file.position >= file.Size()) return 0;
  const std::uint64_t n =
      std::min<std::uint64_t>(static_cast<std::uint64_t>(count), file.Size() - file.position);
  std::memcpy(out, file.Data() + file.position, n);
  file.position += n;
  return static_cast<tmsize_t>(n);
}

tmsize_t Write(thandle_t handle, void* data, tmsize_t count) {
  MemoryFile& file = FileOf(handle);
  if (file.output == nullptr || count < 0) return -1;
  const std::uint64_t end = file.position + static_cast<std::uint64_t>(count);
  if (end > file.output->size()) file.output->resize(end);
  std::memcpy(file.output->data() + file.position, data, static_cast<std::size_t>(count));
  file.position = end;
  return count;
}

toff_t Seek(thandle_t handle, toff_t offset, int whence) {
  MemoryFile& file = FileOf(handle);
  std::uint64_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.Size() : 0;
  file.position = base + offset;
  return file.position;
}

int Close(thandle_t) {
  return 0;
}
toff_t SizeOf(thandle_t handle) {
  return FileOf(handle).Size();
}
int NoMap(thandle_t, void**, toff_t*) {
  return 0;
}
void NoUnmap(thandle_t, void*, toff_t) {}

int NoteError(TIFF*, void* file, const char*, const char*, va_list) {
  static_cast<MemoryFile*>(file)->damaged = true;
  return 1;
}
// Most warnings are survivable, but a tag whose data lies past the end of the file is
// dropped with only a warning, and so is fax data that ends before its rows do: the file is
// then cut short.
int NoteTruncation(TIFF*, void* file, const char*, const char* format, va_list arguments) {
  char message[256];
  std::vsnprintf(message, sizeof message, format, arguments);
  if (std::strncmp(message, "IO error", 8) == 0 ||
      std::strncmp(message, "Premature EOF", 13) == 0) {
    static_cast<MemoryFile*>(file)->damaged = true;
  }
  return 1;
}

TIFF* Open(MemoryFile& file, const char* mode) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (options == nullptr) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options, NoteError, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(options, NoteTruncation, &file);
  // No single allocation the library makes for a strip or a tag beyond what a picture of the
  // largest allowed size needs.
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(kMaxPicturePixels * 4));
  TIFF* tiff = TIFFClientOpenExt("memory", mode, &file, Read, Write, Seek, Close, SizeOf, NoMap,
                                 NoUnmap, options);
  TIFFOpenOptionsFree(options);
  return tiff;
}

void ReadColourMap(TIFF* tiff, Picture& picture) {
  std::uint16_t photometric = 0, bits = 0;
  if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) ||
      photometric != PHOTOMETRIC_PALETTE ||
      !TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits) || bits > 8) {
    return;
  }
  std::uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
  if (!TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue)) return;
  const std::size_t count = std::size_t{1} << bits;
  // Some writers store 8-bit values in the 16-bit map, as the RGBA reader also allows.
  bool eightBit = true;
  for (std::size_t i = 0; i < count; ++i)
    eightBit = eightBit && (red[i] | green[i] | blue[i]) < 256;
  const int shift = eightBit ? 0 : 8;
  picture.palette.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    picture.palette[i] = 0xFF000000u | std::uint32_t(red[i] >> shift) << 16 |
                         std::uint32_t(green[i] >> shift) << 8 | std::uint32_t(blue[i] >> shift);
  }
}

bool HasAlpha(TIFF* tiff) {
  std::uint16_t count = 0;
  std::uint16_t* kinds = nullptr;
  return TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) && count > 0;
}

// Outside the fax codings, which spend less than a bit on a blank row, no TIFF compression
// packs more than some 22000 one-bit pixels into a byte (LZW's longest code): a picture far
// larger than its file comes from a damaged header, not worth allocating for.
bool Plausible(TIFF* tiff, std::uint64_t pixels, std::uint64_t fileSize) {
  std::uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
  switch (compression) {
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTFAX3:
    case COMPRESSION_CCITTFAX4:
    case COMPRESSION_CCITTRLEW:
    case COMPRESSION_JBIG:
      return true;
    default:
      constexpr std::uint64_t kMostPixelsPerByte = 65536;
      return pixels <= kMostPixelsPerByte * fileSize;
  }
}

// Every tile of the page decoded into one scratch tile, as the file stores it; false at the
// first that fails.
bool TilesDecode(TIFF* tiff, const MemoryFile& file) {
  const tmsize_t size = TIFFTileSize(tiff);
  if (size <= 0 || static_cast<std::uint64_t>(size) > 4 * kPixelsWithoutProof) return false;
  std::vector<std::uint8_t> tile(static_cast<std::size_t>(size));
  for (std::uint32_t i = 0; i < TIFFNumberOfTiles(tiff); ++i) {
    if (TIFFReadEncodedTile(tiff, i, tile.data(), size) < 0 || file.damaged) return false;
  }
  return true;
}

// Every row of the page (of each plane, when the samples are stored apart) decoded into one
// scratch row; false at the first that fails.
bool RowsDecode(TIFF* tiff, const MemoryFile& file, std::uint32_t height) {
  std::uint16_t planar = PLANARCONFIG_CONTIG, samples = 1;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  const std::uint16_t planes = planar == PLANARCONFIG_SEPARATE ? samples : 1;
  const tmsize_t size = TIFFScanlineSize(tiff);
  if (size <= 0) return false;
  std::vector<std::uint8_t> row(static_cast<std::size_t>(size));
  for (std::uint16_t plane = 0; plane < planes; ++plane) {
    for (std::uint32_t y = 0; y < height; ++y) {
      if (TIFFReadScanline(tiff, row.data(), y, plane) < 0 || file.damaged) return false;
    }
  }
  return true;
}

// A large page is allocated for only once its data has been decoded through, a tile or a row
// at a time: fax codings describe a blank row in a bit, so no ratio of pixels to bytes bounds
// what a small file may claim.
bool DataFillsPage(TIFF* tiff, const MemoryFile& file, std::uint32_t width, std::uint32_t height) {
  if (std::uint64_t{width} * height <= kPixelsWithoutProof) return true;
  return TIFFIsTiled(tiff) ? TilesDecode(tiff, file) : RowsDecode(tiff, file, height);
}

bool ReadFirstPage(TIFF* tiff, const MemoryFile& file, Picture& picture) {
  std::uint32_t width = 0, height = 0;
  if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) ||
      !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) || !PictureSizeAllowed(width, height) ||
      !Plausible(tiff, std::uint64_t{width} * height, file.Size())) {
    return false;
  }
  char message[1024];
  if (!TIFFRGBAImageOK(tiff, message) || !DataFillsPage(tiff, file, width, height)) return false;
  ReadColourMap(tiff, picture);
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.pixels.assign(std::size_t{width} * height, 0);
  if (!TIFFReadRGBAImageOriented(tiff, width, height, picture.pixels.data(), ORIENTATION_TOPLEFT,
                                 1)) {
    return false;
  }
  // The reader gives A, B, G, R from the top byte down, alpha premultiplied.
  const bool alpha = HasAlpha(tiff);
  for (std::uint32_t& pixel : picture.pixels) {
    const std::uint32_t a = TIFFGetA(pixel);
    std::uint32_t r = TIFFGetR(pixel), g = TIFFGetG(pixel), b = TIFFGetB(pixel);
    if (alpha && a != 0 && a != 255) {
      r = std::min(255u, (r * 255 + a / 2) / a);
      g = std::min(255u, (g * 255 + a / 2) / a);
      b = std::min(255u, (b * 255 + a / 2) / a);
    }
    pixel = a << 24 | r << 16 | g << 8 | b;
  }
  return true;
}

bool WritePage(TIFF* tiff, const SourceBitmap& bitmap) {
  const auto width = static_cast<std::uint32_t>(bitmap.width);
  const std::uint16_t samples = bitmap.Indexed() ? 1 : 3;
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(bitmap.height));
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
  std::vector<std::uint16_t> map(3 * 256);
  if (bitmap.Indexed()) {
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE);
    for (std::size_t i = 0; i < 256; ++i) {
      const std::uint32_t c = bitmap.colours[i];
      map[i] = static_cast<std::uint16_t>((c >> 16 & 0xFF) * 257);
      map[256 + i] = static_cast<std::uint16_t>((c >> 8 & 0xFF) * 257);
      map[512 + i] = static_cast<std::uint16_t>((c & 0xFF) * 257);
    }
    TIFFSetField(tiff, TIFFTAG_COLORMAP, map.data(), map.data() + 256, map.data() + 512);
  } else {
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  }
  std::vector<std::uint8_t> row(std::size_t{width} * samples);
  for (int y = 0; y < bitmap.height; ++y) {
    bitmap.PackRow(y, row.data());
    if (TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0) < 0) return false;
  }
  return TIFFWriteDirectory(tiff) != 0;
}

}  // namespace

std::optional<Picture> DecodeTiff(Bytes bytes) {
  MemoryFile file{bytes};
  TIFF* tiff = Open(file, "rm");
  if (tiff == nullptr) return std::nullopt;
  Picture picture;
  const bool read = !file.damaged && ReadFirstPage(tiff, file, picture) && !file.damaged;
  TIFFClose(tiff);
  if (!read) return std::nullopt;
  return picture;
}

EncodedFile EncodeTiff(const SourceBitmap& bitmap, const EncodeOptions&) {
  if (!bitmap.Valid()) return std::nullopt;
  std::vector<std::uint8_t> out;
  MemoryFile file{{}, &out};
  TIFF* tiff = Open(file, "wm");
  if (tiff == nullptr) return std::nullopt;
  const bool written = WritePage(tiff, bitmap);
  TIFFClose(tiff);
  if (!written || file.damaged) return std::nullopt;
  return out;
}

}  // namespace platform::codec
