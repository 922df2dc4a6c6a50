// Writing the top-left width x height rectangle of the current image as a file: 32-bit images
// as colour, 8-bit images as indices with their colour table, pixels beyond the image's edges
// black (0, the colour or the first entry).
#include "imagewindow/image_save.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "guvkit.h"
#include "imagewindow/image_file_paths.h"
#include "imagewindow/image_file_settings.h"
#include "imagewindow/image_files.h"
#include "imagewindow/image_slots.h"
#include "platform/codec/encode.h"
#include "platform/codec/picture.h"
#include "platform/codec/source_bitmap.h"
#include "platform/gdi/gdi.h"
#include "platform/system/file_replace.h"

namespace {

// The position in this list is the format number callers pass, so the order is part of the
// interface: kJpegFormat in image_save_as.cpp relies on image/jpeg being entry 1.
constexpr std::string_view kFormatMimeTypes[] = {"image/bmp", "image/jpeg", "image/gif",
                                                 "image/png", "image/tiff"};

// The rectangle's rows packed, `Pixel` words or bytes of the image's rows of `stride` bytes.
template <typename Pixel>
std::vector<Pixel> PackedArea(int slot, int width, int height) {
  const ImageSlot& image = ImageSlotTable[slot];
  const std::size_t stride = static_cast<std::size_t>(ImageStride(image.depth, image.width));
  // Limits each copied row to what the image has, so that a rectangle wider than the image never
  // reads past the end of a row.
  const int copiedWidth = std::min(width, image.width);
  // The vector starts zeroed, and this is what makes the pixels beyond the image black: the loop
  // below overwrites only the part that the rectangle and the image share.
  std::vector<Pixel> area(static_cast<std::size_t>(width) * static_cast<unsigned>(height));
  for (int y = 0; y < std::min(height, image.height); ++y) {
    const auto* row = reinterpret_cast<const Pixel*>(PixelPointerTable[slot] + y * stride);
    // Source rows are `stride` bytes apart, packed rows `width` pixels. Saving 100 pixels of a
    // 60-pixel-wide image copies 60 into each row and leaves the last 40 at 0; row 2 starts at
    // element 200.
    std::copy(row, row + copiedWidth, area.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  return area;
}

// The 256 entries of the bitmap selected in `memoryDC` as 0x00RRGGBB words. The fourth byte of
// each RGBQUAD is left out, so the top byte is 0.
std::vector<std::uint32_t> ColourTable(platform::HDC memoryDC) {
  platform::RGBQUAD entries[256];
  platform::GetDIBColorTable(memoryDC, 0, 256, entries);
  std::vector<std::uint32_t> colours(256);
  for (int i = 0; i < 256; ++i) {
    colours[i] = std::uint32_t{entries[i].rgbRed} << 16 | std::uint32_t{entries[i].rgbGreen} << 8 |
                 entries[i].rgbBlue;
  }
  return colours;
}

}  // namespace

int GUV_SaveImage(int width, int height, int format, const char* path) {
  return SaveCurrentImage(width, height, format, path).code;
}

ImageSaveResult SaveCurrentImage(int width, int height, int format, const char* path) {
  return SaveImageToPath(width, height, format, AnsiPathToUtf16(path));
}

// The checks run in a fixed order, slot, size, then format, so a call with several bad arguments
// answers with the first code that applies. The file is touched only in the last step, after
// encoding and naming have succeeded.
ImageSaveResult SaveImageToPath(int width, int height, int format, std::u16string_view path) {
  const int slot = CurrentImage;
  if (!SlotInUse(slot)) return {3, "no image is current"};
  if (width <= 0 || height <= 0) return {2, "the size is 0"};
  // Must come before the lookup below, which indexes kFormatMimeTypes with `format`.
  if (format < 0 || format >= static_cast<int>(std::size(kFormatMimeTypes))) {
    return {1, "no such format"};
  }
  const platform::codec::Encoder* encoder = platform::codec::FindEncoder(kFormatMimeTypes[format]);
  // Both sizes are known to be positive here, so the casts to unsigned cannot turn a negative size
  // into a huge one.
  if (!encoder || !platform::codec::PictureSizeAllowed(static_cast<std::uint64_t>(width),
                                                       static_cast<std::uint64_t>(height))) {
    return {1, "the picture is too large for the format"};
  }
  const ImageSlot& image = ImageSlotTable[slot];
  const ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  platform::codec::SourceBitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  // Declared outside the branches so that whichever buffers are filled live until the encode call.
  std::vector<std::uint32_t> rgb;
  std::vector<std::uint8_t> indices;
  std::vector<std::uint32_t> colours;
  if (image.depth == 32) {
    rgb = PackedArea<std::uint32_t>(slot, width, height);
    bitmap.rgb = rgb;
  } else {
    indices = PackedArea<std::uint8_t>(slot, width, height);
    colours = ColourTable(handles.memoryDC);
    bitmap.indices = indices;
    bitmap.colours = colours;
  }
  // JpegQuality is a global that other code may set to any int, so it is clamped at the point of
  // use: 250 encodes as 100, -5 as 0.
  const auto bytes = encoder->encode(bitmap, {.jpegQuality = std::clamp(JpegQuality, 0, 100)});
  if (!bytes) return {1, "the encoder failed"};
  const std::u16string extension(encoder->extension.begin(), encoder->extension.end());
  const std::u16string named = AppendExtension(std::u16string(path), extension);
  // Cut to the room of a path, it would name another file.
  if (named != path && named != std::u16string(path) + extension) {
    return {1, "the name is too long"};
  }
  const int error = platform::ReplaceFileContents(FileSystemPath(named), *bytes);
  // The error is an errno value; strerrordesc_np gives its English description whatever the
  // locale.
  if (error != 0) return {1, strerrordesc_np(error)};
  return {};
}
