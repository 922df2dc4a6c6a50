// Drawing a picture file into the current image at 100 %: straight alpha composited over the
// pixels already there, and on an 8-bit image the picture's own colour table written first,
// then every drawn colour stored as the nearest entry of the image's table.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "guvkit.h"
#include "imagewindow/image_file_paths.h"
#include "imagewindow/image_files.h"
#include "imagewindow/image_slots.h"
#include "platform/codec/decode.h"
#include "platform/gdi/gdi.h"

using platform::RGBQUAD;
using platform::codec::Picture;

namespace {

std::uint32_t Channel(std::uint32_t colour, int shift) {
  return colour >> shift & 0xFFu;
}

// `over` (0xAARRGGBB, straight alpha) composited over the opaque colour `under`.
std::uint32_t Composite(std::uint32_t over, std::uint32_t under) {
  const std::uint32_t alpha = over >> 24;
  if (alpha == 0xFF) return over & 0xFFFFFFu;
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t mixed =
        (Channel(over, shift) * alpha + Channel(under, shift) * (255 - alpha) + 127) / 255;
    out |= mixed << shift;
  }
  return out;
}

std::uint32_t EntryColour(const RGBQUAD& entry) {
  return std::uint32_t{entry.rgbRed} << 16 | std::uint32_t{entry.rgbGreen} << 8 | entry.rgbBlue;
}

// The first entry of the table at the least squared RGB distance; remembered per colour,
// since pictures repeat their colours.
class NearestEntry {
 public:
  explicit NearestEntry(const RGBQUAD (&table)[256]) : table_(table) {}

  unsigned char operator()(std::uint32_t colour) {
    const auto known = found_.find(colour);
    if (known != found_.end()) return known->second;
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 256 && bestDistance != 0; ++i) {
      long distance = 0;
      for (int shift = 0; shift <= 16; shift += 8) {
        const long d = static_cast<long>(Channel(colour, shift)) -
                       static_cast<long>(Channel(EntryColour(table_[i]), shift));
        distance += d * d;
      }
      if (bestDistance < 0 || distance < bestDistance) {
        best = i;
        bestDistance = distance;
      }
    }
    return found_[colour] = static_cast<unsigned char>(best);
  }

 private:
  const RGBQUAD (&table_)[256];
  std::unordered_map<std::uint32_t, unsigned char> found_;
};

void WritePictureColourTable(const Picture& picture) {
  const std::size_t count = std::min<std::size_t>(picture.palette.size(), 256);
  RGBQUAD entries[256] = {};
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t colour = picture.palette[i];
    entries[i] = {static_cast<platform::BYTE>(Channel(colour, 0)),
                  static_cast<platform::BYTE>(Channel(colour, 8)),
                  static_cast<platform::BYTE>(Channel(colour, 16)), 0};
  }
  if (count > 0) GUV_SetPalette(entries, static_cast<int>(count));
}

// Calls drawRow(picture row, image row, first image column, count) for the part of each
// picture row that lands inside, its first pixel at picture row[0].
template <typename DrawRow>
void ForEachDrawnRow(const Picture& picture, const ImageSlot& image, int x, int y,
                     DrawRow drawRow) {
  const int firstX = std::max(0, -x), firstY = std::max(0, -y);
  const int endX = static_cast<int>(std::min<long>(picture.width, long{image.width} - x));
  const int endY = static_cast<int>(std::min<long>(picture.height, long{image.height} - y));
  if (endX <= firstX) return;
  for (int py = firstY; py < endY; ++py) {
    const std::uint32_t* row =
        picture.pixels.data() + static_cast<std::size_t>(py) * static_cast<unsigned>(picture.width);
    drawRow(row + firstX, py + y, firstX + x, endX - firstX);
  }
}

}  // namespace

int GUV_LoadImage(const char* path, int x, int y) {
  return LoadImageFromPath(AnsiPathToUtf16(path), x, y);
}

int LoadImageFromPath(std::u16string_view path, int x, int y) {
  if (!SlotInUse(CurrentImage)) return 2;
  const std::optional<Picture> picture = ReadPictureFile(path);
  if (!picture) return 1;
  DrawPictureIntoCurrentImage(*picture, x, y);
  return 0;
}

std::optional<Picture> ReadPictureFile(std::u16string_view path) {
  const std::string file = FileSystemPath(path);
  // The decoder reads whatever the name opens; a folder opens too, and only fails on reading.
  std::error_code notThere;
  if (!std::filesystem::is_regular_file(file, notThere)) return std::nullopt;
  std::optional<Picture> picture = platform::codec::DecodePictureFile(file);
  if (!picture || picture->width == 0 || picture->height == 0) return std::nullopt;
  return picture;
}

void DrawPictureIntoCurrentImage(const Picture& picture, int x, int y) {
  const int slot = CurrentImage;
  const ImageSlot& image = ImageSlotTable[slot];
  const ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  // Row by row through pointers: a store into the image's words could, for the compiler, change
  // the slot table, which addressing each pixel afresh would then read again.
  if (image.depth == 32) {
    ForEachDrawnRow(picture, image, x, y,
                    [&](const std::uint32_t* source, int iy, int ix, int count) {
                      std::uint32_t* out = PixelWord(slot, ix, iy);
                      for (int i = 0; i < count; ++i) {
                        const std::uint32_t over = source[i];
                        if (over >> 24 != 0) out[i] = Composite(over, out[i] & 0xFFFFFFu);
                      }
                    });
    return;
  }
  WritePictureColourTable(picture);
  RGBQUAD table[256];
  platform::GetDIBColorTable(handles.memoryDC, 0, 256, table);
  NearestEntry nearest(table);
  ForEachDrawnRow(picture, image, x, y,
                  [&](const std::uint32_t* source, int iy, int ix, int count) {
                    unsigned char* out = PixelByte(slot, ix, iy);
                    for (int i = 0; i < count; ++i) {
                      const std::uint32_t over = source[i];
                      if (over >> 24 != 0)
                        out[i] = nearest(Composite(over, EntryColour(table[out[i]])));
                    }
                  });
}
