// GIF through giflib: the first frame on its logical screen, the rest of the screen
// transparent; writing one frame with a 256-entry colour table.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "platform/codec/formats.h"
#include "platform/codec/growing_rows.h"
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

// LZW codes of at most 12 bits stand for at most 4096 pixels each, so a frame far larger
// than the file comes from a damaged header: refusing it spares reading it.
bool Plausible(int width, int height, std::size_t bytes) {
  constexpr std::uint64_t kMostPixelsPerByte = 4096;
  const auto w = static_cast<std::uint64_t>(width), h = static_cast<std::uint64_t>(height);
  return PictureSizeAllowed(w, h) && w * h <= kMostPixelsPerByte * bytes;
}

// The picture is the logical screen, or the frame's extent when the screen is 0 x 0.
void PictureSizeOf(const GifFileType* gif, int& width, int& height) {
  const GifImageDesc& frame = gif->Image;
  width = gif->SWidth, height = gif->SHeight;
  if (width <= 0 || height <= 0)
    width = frame.Left + frame.Width, height = frame.Top + frame.Height;
}

// The screen around the first frame is transparent: up to this many pixels of it whatever the
// frame's data holds, beyond that only as many as the frame's data could have filled. A
// screen far larger than its frame (a 1 x 1 frame on 16384 x 16384) is refused.
constexpr std::uint64_t kMarginWithoutProof = std::uint64_t{1} << 20;

// The frame's indices row by row in the order the file stores them, read into a buffer that
// grows with the rows, so that a frame whose data ends early costs only what it held.
bool ReadFrameRows(GifFileType* gif, std::vector<GifPixelType>& indices) {
  const GifImageDesc& frame = gif->Image;
  const auto width = static_cast<std::size_t>(frame.Width);
  const std::size_t whole = width * static_cast<std::size_t>(frame.Height);
  for (int row = 0; row < frame.Height; ++row) {
    if (DGifGetLine(gif, AddRow(indices, width, whole), frame.Width) == GIF_ERROR) return false;
  }
  return true;
}

void ReadPalette(const ColorMapObject* map, int transparent, Picture& picture) {
  picture.palette.resize(static_cast<std::size_t>(map->ColorCount));
  for (int i = 0; i < map->ColorCount; ++i) {
    const GifColorType& c = map->Colors[i];
    const std::uint32_t alpha = i == transparent ? 0 : 0xFF;
    picture.palette[static_cast<std::size_t>(i)] =
        alpha << 24 | std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue;
  }
}

// The frame's indices, in the file's row order, drawn onto the picture.
void DrawFrame(const GifImageDesc& frame, const std::vector<GifPixelType>& indices,
               const ColorMapObject* map, Picture& picture) {
  const auto width = static_cast<std::size_t>(picture.width);
  picture.pixels.assign(width * static_cast<std::size_t>(picture.height), 0);
  const std::vector<int> order = RowOrder(frame.Height, frame.Interlace);
  for (std::size_t stored = 0; stored < order.size(); ++stored) {
    const int y = frame.Top + order[stored];
    if (y >= picture.height) continue;
    const GifPixelType* line = indices.data() + stored * static_cast<std::size_t>(frame.Width);
    for (int x = 0; x < frame.Width && frame.Left + x < picture.width; ++x) {
      picture
          .pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(frame.Left + x)] =
          line[x] < map->ColorCount ? picture.palette[line[x]] : 0;
    }
  }
}

// The graphics control block's transparent entry, when `block` is one.
void NoteTransparency(int code, const GifByteType* block, int& transparent) {
  if (code != GRAPHICS_EXT_FUNC_CODE || block[0] < 4) return;
  GraphicsControlBlock control;
  if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
    transparent = control.TransparentColor;
  }
}

bool ReadFirstFrame(GifFileType* gif, const MemoryReader& reader, Picture& picture) {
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
        NoteTransparency(code, block, transparent);
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
      }
      continue;
    }
    if (record != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(gif) == GIF_ERROR) return false;
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* map = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
    if (map == nullptr || frame.Width <= 0 || frame.Height <= 0) return false;
    int width = 0, height = 0;
    PictureSizeOf(gif, width, height);
    const std::size_t frameData = reader.position;
    if (!PictureSizeAllowed(static_cast<std::uint64_t>(std::max(width, 0)),
                            static_cast<std::uint64_t>(std::max(height, 0))) ||
        !Plausible(frame.Width, frame.Height, reader.bytes.size() - frameData)) {
      return false;
    }
    std::vector<GifPixelType> indices;
    if (!ReadFrameRows(gif, indices)) return false;
    const std::uint64_t area = std::uint64_t(width) * std::uint64_t(height);
    if (area > indices.size() + kMarginWithoutProof &&
        !Plausible(width, height, reader.position - frameData)) {
      return false;
    }
    ReadPalette(map, transparent, picture);
    picture.width = width;
    picture.height = height;
    DrawFrame(frame, indices, map, picture);
    return true;
  }
}

}  // namespace

std::optional<Picture> DecodeGif(Bytes bytes) {
  MemoryReader reader{bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &error);
  if (gif == nullptr) return std::nullopt;
  Picture picture;
  const bool read = ReadFirstFrame(gif, reader, picture);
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
