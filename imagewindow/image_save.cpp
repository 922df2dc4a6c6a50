// Writing the top-left width x height rectangle of the current image as a file: 32-bit images
// as colour, 8-bit images as indices with their colour table, pixels beyond the image's edges
// black (0, the colour or the first entry).
#include <algorithm>
#include <cstdint>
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

namespace {

constexpr std::string_view kFormatMimeTypes[] = {"image/bmp", "image/jpeg", "image/gif",
                                                 "image/png", "image/tiff"};

// The rectangle's rows packed, `Pixel` words or bytes of the image's rows of `stride` bytes.
template <typename Pixel>
std::vector<Pixel> PackedArea(int slot, int width, int height) {
  const ImageSlot& image = ImageSlotTable[slot];
  const std::size_t stride = static_cast<std::size_t>(ImageStride(image.depth, image.width));
  const int copiedWidth = std::min(width, image.width);
  std::vector<Pixel> area(static_cast<std::size_t>(width) * static_cast<unsigned>(height));
  for (int y = 0; y < std::min(height, image.height); ++y) {
    const auto* row = reinterpret_cast<const Pixel*>(PixelPointerTable[slot] + y * stride);
    std::copy(row, row + copiedWidth, area.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  return area;
}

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
  return SaveImageToPath(width, height, format, AnsiPathToUtf16(path));
}

int SaveImageToPath(int width, int height, int format, std::u16string_view path) {
  const int slot = CurrentImage;
  if (!SlotInUse(slot)) return 3;
  if (width <= 0 || height <= 0) return 2;
  if (format < 0 || format >= static_cast<int>(std::size(kFormatMimeTypes))) return 1;
  const platform::codec::Encoder* encoder = platform::codec::FindEncoder(kFormatMimeTypes[format]);
  if (!encoder || !platform::codec::PictureSizeAllowed(static_cast<std::uint64_t>(width),
                                                       static_cast<std::uint64_t>(height))) {
    return 1;
  }
  const ImageSlot& image = ImageSlotTable[slot];
  platform::codec::SourceBitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  std::vector<std::uint32_t> rgb;
  std::vector<std::uint8_t> indices;
  std::vector<std::uint32_t> colours;
  if (image.depth == 32) {
    rgb = PackedArea<std::uint32_t>(slot, width, height);
    bitmap.rgb = rgb;
  } else {
    indices = PackedArea<std::uint8_t>(slot, width, height);
    colours = ColourTable(image.memoryDC);
    bitmap.indices = indices;
    bitmap.colours = colours;
  }
  const auto bytes = encoder->encode(bitmap, {.jpegQuality = std::clamp(JpegQuality, 0, 100)});
  if (!bytes) return 1;
  const std::u16string extension(encoder->extension.begin(), encoder->extension.end());
  const std::u16string named = AppendExtension(std::u16string(path), extension);
  // Cut to the room of a path, it would name another file.
  if (named != path && named != std::u16string(path) + extension) return 1;
  return platform::codec::WriteFileBytes(FileSystemPath(named), *bytes) ? 0 : 1;
}
