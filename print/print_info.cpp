// Headers of the three formats read with their libraries; each reader's setjmp sits in a
// function that owns no object with a destructor.
#include "print/print_info.h"

#include <cerrno>
#include <cstring>

#include "print/library_reports.h"
#include "print/print_file.h"

namespace print {

namespace {

// Returns what follows the key and one space: "guvkit-lens lpi=60" gives "lpi=60". Text with
// another beginning gives an empty string. Reading text[key] is within bounds, because a match
// means the text is at least that long and ends in a NUL.
std::string AfterKey(const char* text) {
  const std::size_t key = std::strlen(kLensSettingsKey);
  if (std::strncmp(text, kLensSettingsKey, key) != 0 || text[key] != ' ') return {};
  return text + key + 1;
}

bool ReadPngHeader(png_structp png, png_infop info, std::FILE* file, PrintFileInfo* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  // Reads chunks up to the first image data, so a text chunk placed after the pixels is not found.
  png_read_info(png, info);
  out->width = static_cast<int>(png_get_image_width(png, info));
  out->height = static_cast<int>(png_get_image_height(png, info));
  png_uint_32 x = 0, y = 0;
  int unit = 0;
  // Without the metre unit pHYs gives only the pixel's shape, so the resolution stays 0.
  if (png_get_pHYs(png, info, &x, &y, &unit) && unit == PNG_RESOLUTION_METER) {
    out->dpiX = x * kMetresPerInch;
    out->dpiY = y * kMetresPerInch;
  }
  png_textp texts = nullptr;
  int count = 0;
  png_get_text(png, info, &texts, &count);
  for (int i = 0; i < count; ++i)
    if (std::strcmp(texts[i].key, kLensSettingsKey) == 0) out->lensSettings = texts[i].text;
  return true;
}

bool ReadPng(std::FILE* file, PrintFileInfo* out) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngJumpOnError, PngIgnoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool ok = info && ReadPngHeader(png, info, file, out);
  // Runs after success and failure alike; libpng accepts null structures here.
  png_destroy_read_struct(&png, &info, nullptr);
  out->format = "PNG";
  return ok;
}

bool ReadTiff(const std::string& path, PrintFileInfo* out) {
  // libtiff opens the path itself, separately from the FILE that ReadPrintFileInfo used to look at
  // the first bytes.
  TIFF* tiff = OpenTiffQuietly(path, "r");
  if (!tiff) return false;
  uint32_t width = 0, height = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  out->format = "TIFF";
  out->width = static_cast<int>(width);
  out->height = static_cast<int>(height);
  float x = 0, y = 0;
  uint16_t unit = RESUNIT_INCH;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
  // Pixels per centimetre times 2.54 gives DPI: 236.22 becomes about 600. With no absolute unit
  // the factor 0 leaves the DPI at 0, meaning none stored.
  const double perInch = unit == RESUNIT_CENTIMETER ? 2.54 : unit == RESUNIT_INCH ? 1 : 0;
  if (TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &x)) out->dpiX = x * perInch;
  if (TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &y)) out->dpiY = y * perInch;
  const char* description = nullptr;
  // The description belongs to the TIFF handle, so AfterKey must copy it before TIFFClose.
  if (TIFFGetField(tiff, TIFFTAG_IMAGEDESCRIPTION, &description) && description)
    out->lensSettings = AfterKey(description);
  TIFFClose(tiff);
  return out->width > 0 && out->height > 0;
}

bool ReadJpegHeader(jpeg_decompress_struct* info, JpegErrors* errors, std::FILE* file,
                    PrintFileInfo* out) {
  // Set before jpeg_create_decompress, since that call can already report an error.
  if (setjmp(errors->jump)) return false;
  jpeg_create_decompress(info);
  jpeg_stdio_src(info, file);
  // Must precede jpeg_read_header; otherwise libjpeg skips the comments and marker_list stays
  // empty.
  jpeg_save_markers(info, JPEG_COM, 0xFFFF);
  jpeg_read_header(info, TRUE);
  out->width = static_cast<int>(info->image_width);
  out->height = static_cast<int>(info->image_height);
  const double perInch = info->density_unit == 1 ? 1 : info->density_unit == 2 ? 2.54 : 0;
  out->dpiX = info->X_density * perInch;
  out->dpiY = info->Y_density * perInch;
  for (jpeg_saved_marker_ptr m = info->marker_list; m; m = m->next) {
    // Marker data has a length but no closing NUL. The copy adds the one that AfterKey relies on.
    const std::string comment(reinterpret_cast<const char*>(m->data), m->data_length);
    if (std::string settings = AfterKey(comment.c_str()); !settings.empty())
      out->lensSettings = settings;
  }
  return true;
}

bool ReadJpeg(std::FILE* file, PrintFileInfo* out) {
  // Zeroed so that jpeg_destroy_decompress finds nothing to free if creation fails early.
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = QuietJpegErrors(&errors);
  const bool ok = ReadJpegHeader(&info, &errors, file, out);
  jpeg_destroy_decompress(&info);
  out->format = "JPEG";
  return ok;
}

}  // namespace

std::optional<PrintFileInfo> ReadPrintFileInfo(const std::string& path, std::string* why) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    *why = path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // The format is judged by the first bytes, not by the file's name. A file too short for a
  // signature matches no branch and ends as an error.
  unsigned char magic[4] = {};
  const std::size_t got = std::fread(magic, 1, 4, file);
  // The PNG and JPEG readers expect the signature, so the file must be back at its start.
  std::rewind(file);
  PrintFileInfo info;
  bool ok = false;
  if (got == 4 && magic[0] == 0x89 && magic[1] == 'P') {
    ok = ReadPng(file, &info);
  } else if (got >= 2 && magic[0] == 0xFF && magic[1] == 0xD8) {
    ok = ReadJpeg(file, &info);
  } else if (got == 4 &&
             ((magic[0] == 'I' && magic[1] == 'I') || (magic[0] == 'M' && magic[1] == 'M'))) {
    ok = ReadTiff(path, &info);
  }
  std::fclose(file);
  if (!ok) {
    *why = path + ": not a PNG, TIFF or JPEG file, or damaged";
    return std::nullopt;
  }
  return info;
}

}  // namespace print
