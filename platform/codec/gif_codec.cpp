// GIF through giflib: the first frame on its logical screen, the rest of the screen
// transparent; writing one frame with a 256-entry colour table.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "platform/codec/formats.h"
#include "platform/codec/quantize.h"

namespace platform::codec {

namespace {

struct MemoryReader {
  Bytes bytes;
  // Never exceeds bytes.size(), so the subtraction in ReadFromMemory cannot wrap.
  std::size_t position = 0;
};

// Read callback for giflib. Near the end of the data it hands over only what is left, and giflib
// takes the short count as a failed read, which is how a truncated file is noticed.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int count) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count),
                                              reader->bytes.size() - reader->position);
  std::memcpy(out, reader->bytes.data() + reader->position, n);
  reader->position += n;
  return static_cast<int>(n);
}

int AppendToVector(GifFileType* gif, const GifByteType* data, int count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + count);
  // giflib compares this with the count it asked for, so returning it in full reports success.
  return count;
}

// The rows of an interlaced frame in the order the file stores them.
std::vector<int> RowOrder(int height, bool interlaced) {
  std::vector<int> order;
  order.reserve(static_cast<std::size_t>(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) order.push_back(y);
    return order;
  }
  // Four passes, each with its own first row and step: a height of 10 gives 0, 8, then 4, then 2,
  // 6, then 1, 3, 5, 7, 9.
  constexpr int kStart[] = {0, 4, 2, 1};
  constexpr int kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
  }
  return order;
}

// LZW codes of at most 12 bits stand for at most 4096 pixels each, so a frame - or a screen,
// which holds little more than its frames - far larger than the file comes from a damaged
// header: refusing it spares allocating for it.
bool Plausible(int width, int height, std::size_t fileSize) {
  constexpr std::uint64_t kMostPixelsPerByte = 4096;
  const auto w = static_cast<std::uint64_t>(width), h = static_cast<std::uint64_t>(height);
  // The size check comes first and keeps w * h from wrapping; a negative int, turned into a huge
  // unsigned value, fails it too. A 1000-byte file may claim up to 4,096,000 pixels, so 2000 x
  // 2000 passes and 2100 x 2000 does not.
  return PictureSizeAllowed(w, h) && w * h <= kMostPixelsPerByte * fileSize;
}

// Walks the records up to the first image, remembering the transparent index on the way, and
// returns once that image is drawn. On false the picture may be half filled, so the caller has to
// drop it.
bool ReadFirstFrame(GifFileType* gif, std::size_t fileSize, Picture& picture) {
  int transparent = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType record;
    if (DGifGetRecordType(gif, &record) == GIF_ERROR) return false;
    if (record == TERMINATE_RECORD_TYPE) return false;
    if (record == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
      while (block != nullptr) {
        // block[0] is the length of the data that follows it, and a graphics control block needs 4
        // bytes.
        if (code == GRAPHICS_EXT_FUNC_CODE && block[0] >= 4) {
          GraphicsControlBlock control;
          if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
            // The last control block before the image wins. Without one the value stays negative
            // and matches no palette index.
            transparent = control.TransparentColor;
          }
        }
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
      }
      continue;
    }
    if (record != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(gif) == GIF_ERROR) return false;
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* map = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
    if (map == nullptr || frame.Width <= 0 || frame.Height <= 0) return false;
    int width = gif->SWidth, height = gif->SHeight;
    // Some files leave the screen size at 0; the frame's far edges then stand in, so Left 10 and
    // Width 50 give a width of 60.
    if (width <= 0 || height <= 0)
      width = frame.Left + frame.Width, height = frame.Top + frame.Height;
    // Both sizes are checked because both drive allocations: the screen sets the pixel buffer, the
    // frame sets the line buffer and the row order.
    if (!Plausible(width, height, fileSize) || !Plausible(frame.Width, frame.Height, fileSize)) {
      return false;
    }
    picture.palette.resize(static_cast<std::size_t>(map->ColorCount));
    for (int i = 0; i < map->ColorCount; ++i) {
      const GifColorType& c = map->Colors[i];
      const std::uint32_t alpha = i == transparent ? 0 : 0xFF;
      picture.palette[static_cast<std::size_t>(i)] =
          alpha << 24 | std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue;
    }
    picture.width = width;
    picture.height = height;
    // 0 is fully transparent, which is what remains wherever the frame does not reach.
    picture.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    for (const int row : RowOrder(frame.Height, frame.Interlace)) {
      // Rows come from one continuous LZW stream, so a row that falls below the screen must still
      // be read before it is skipped.
      if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) return false;
      const int y = frame.Top + row;
      if (y >= height) continue;
      for (int x = 0; x < frame.Width && frame.Left + x < width; ++x) {
        const GifPixelType index = line[static_cast<std::size_t>(x)];
        // An index beyond a short colour table becomes a transparent pixel instead of reading past
        // the palette.
        picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(frame.Left + x)] =
            index < map->ColorCount ? picture.palette[index] : 0;
      }
    }
    return true;
  }
}

}  // namespace

std::optional<Picture> DecodeGif(Bytes bytes) {
  MemoryReader reader{bytes};
  int error = 0;
  // giflib keeps the pointer to the reader and already reads the header here, so the reader has to
  // outlive the handle.
  GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &error);
  if (gif == nullptr) return std::nullopt;
  Picture picture;
  const bool read = ReadFirstFrame(gif, bytes.size(), picture);
  // Runs whether or not the frame was read, since the handle is owned here.
  DGifCloseFile(gif, &error);
  if (!read) return std::nullopt;
  return picture;
}

EncodedFile EncodeGif(const SourceBitmap& bitmap, const EncodeOptions&) {
  if (!bitmap.Valid()) return std::nullopt;
  // Declared outside the branch because the spans below may view its buffers until the last row is
  // written.
  IndexedPixels quantized;
  if (!bitmap.Indexed()) quantized = Quantize(bitmap.rgb);
  const std::span<const std::uint8_t> indices =
      bitmap.Indexed() ? bitmap.indices : quantized.indices;
  const std::span<const std::uint32_t> colours =
      bitmap.Indexed() ? bitmap.colours : quantized.colours;

  GifColorType table[256];
  // Reads exactly 256 entries, so either source must supply that many. The top byte is dropped:
  // 0xFF102030 becomes 10, 20, 30.
  for (std::size_t i = 0; i < 256; ++i) {
    const std::uint32_t c = colours[i];
    table[i] = {static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8),
                static_cast<GifByteType>(c)};
  }
  std::vector<std::uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, AppendToVector, &error);
  if (gif == nullptr) return std::nullopt;
  ColorMapObject* map = GifMakeMapObject(256, table);
  // The order is that of the file: screen descriptor with the global table, image descriptor, then
  // rows. The frame passes no table of its own and so uses the global one. The first failure skips
  // everything after it.
  bool written = map != nullptr &&
                 EGifPutScreenDesc(gif, bitmap.width, bitmap.height, 8, 0, map) == GIF_OK &&
                 EGifPutImageDesc(gif, 0, 0, bitmap.width, bitmap.height, false, nullptr) == GIF_OK;
  std::vector<GifPixelType> line(static_cast<std::size_t>(bitmap.width));
  for (int y = 0; written && y < bitmap.height; ++y) {
    // EGifPutLine takes a pointer to non-const pixels, so each row goes through a scratch copy and
    // the source indices stay untouched.
    std::memcpy(line.data(), indices.data() + static_cast<std::size_t>(y) * line.size(),
                line.size());
    written = EGifPutLine(gif, line.data(), bitmap.width) == GIF_OK;
  }
  // The close stands first in the condition so that it runs even after a failure, freeing the
  // handle. It also writes the trailer, so its own failure makes the output unusable.
  written = EGifCloseFile(gif, &error) == GIF_OK && written;
  GifFreeMapObject(map);
  if (!written) return std::nullopt;
  return out;
}

}  // namespace platform::codec
