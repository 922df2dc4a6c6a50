// Device-independent bitmaps: the core (12-byte) and info (40-byte and later) headers; 1, 4
// and 8 bits through a colour table, 16 and 32 bits with default or given bit fields, 24 bits;
// RLE8 and RLE4; rows bottom-up or, with a negative height, top-down. Everything a header
// claims is checked against the bytes present before a pixel is allocated.
#include <algorithm>
#include <bit>

#include "platform/codec/formats.h"
#include "platform/codec/little_endian.h"

namespace platform::codec {

namespace {

enum Compression : std::uint32_t {
  kRgb = 0,
  kRle8 = 1,
  kRle4 = 2,
  kBitFields = 3,
  kAlphaBitFields = 6,
};

struct Header {
  std::size_t size = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // of the picture, without an icon's mask
  bool topDown = false;
  unsigned bits = 0;
  std::uint32_t compression = kRgb;
  std::size_t colourCount = 0;
  std::size_t entrySize = 4;
  std::uint32_t masks[4] = {};  // red, green, blue, alpha
  std::size_t tableAt = 0;
};

bool ReadHeader(Bytes dib, std::size_t pixelOffset, bool iconEntry, Header& h) {
  h.size = ReadLe(dib, 0, 4);
  if (h.size < 12 || dib.size() < h.size) return false;
  std::uint32_t coloursUsed = 0;
  if (h.size == 12) {
    h.width = ReadLe(dib, 4, 2);
    h.height = ReadLe(dib, 6, 2);
    h.bits = ReadLe(dib, 10, 2);
    h.entrySize = 3;
  } else if (h.size >= 40) {
    h.width = static_cast<std::int32_t>(ReadLe(dib, 4, 4));
    h.height = static_cast<std::int32_t>(ReadLe(dib, 8, 4));
    h.bits = ReadLe(dib, 14, 2);
    h.compression = ReadLe(dib, 16, 4);
    coloursUsed = ReadLe(dib, 32, 4);
  } else {
    return false;
  }
  h.tableAt = h.size;
  const bool fields = h.compression == kBitFields || h.compression == kAlphaBitFields;
  if (fields) {
    // Version 2 headers and later hold the masks; after a 40-byte header they follow it.
    const std::size_t at = h.size >= 52 ? 40 : h.size;
    const int count = h.compression == kAlphaBitFields || h.size >= 56 ? 4 : 3;
    if (dib.size() < at + 4 * static_cast<std::size_t>(count)) return false;
    for (int i = 0; i < count; ++i)
      h.masks[i] = ReadLe(dib, at + 4 * static_cast<std::size_t>(i), 4);
    if (h.size == 40) h.tableAt += 4 * static_cast<std::size_t>(count);
  }
  if (h.height < 0) {
    h.topDown = true;
    h.height = -h.height;
  }
  if (iconEntry) h.height /= 2;
  if (h.width <= 0 || h.height <= 0 ||
      !PictureSizeAllowed(static_cast<std::uint64_t>(h.width),
                          static_cast<std::uint64_t>(h.height))) {
    return false;
  }
  switch (h.compression) {
    case kRgb:
      if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 &&
          h.bits != 32) {
        return false;
      }
      break;
    case kRle8:
      if (h.bits != 8 || h.topDown) return false;
      break;
    case kRle4:
      if (h.bits != 4 || h.topDown) return false;
      break;
    case kBitFields:
    case kAlphaBitFields:
      if (h.bits != 16 && h.bits != 32) return false;
      break;
    default:
      return false;  // JPEG or PNG inside a BMP, and unknown kinds
  }
  if (h.bits <= 8) {
    const std::size_t most = std::size_t{1} << h.bits;
    h.colourCount = coloursUsed != 0 && coloursUsed < most ? coloursUsed : most;
    // Core headers have no count: the table runs up to the pixels, as it may in any file that
    // places them before a full table's end.
    if (pixelOffset > h.tableAt) {
      h.colourCount = std::min(h.colourCount, (pixelOffset - h.tableAt) / h.entrySize);
    }
    if (dib.size() < h.tableAt + h.colourCount * h.entrySize) return false;
  } else if (!fields) {
    if (h.bits == 16) h.masks[0] = 0x7C00, h.masks[1] = 0x3E0, h.masks[2] = 0x1F;
    if (h.bits == 32) h.masks[0] = 0xFF0000, h.masks[1] = 0xFF00, h.masks[2] = 0xFF;
  }
  return true;
}

// A bit field's value scaled to 0..255.
std::uint32_t Field(std::uint32_t value, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint32_t top = mask >> shift;
  const std::uint64_t v = (value & mask) >> shift;
  return static_cast<std::uint32_t>((v * 255 + top / 2) / top);
}

class Decoder {
 public:
  Decoder(Bytes dib, const Header& header, Picture& picture)
      : dib_(dib), h_(header), picture_(picture) {}

  void ReadTable() {
    table_.assign(256, 0xFF000000u);
    for (std::size_t i = 0; i < h_.colourCount; ++i) {
      table_[i] = 0xFF000000u | ReadLe(dib_, h_.tableAt + i * h_.entrySize, 3);
    }
    picture_.palette.assign(table_.begin(),
                            table_.begin() + static_cast<std::ptrdiff_t>(h_.colourCount));
  }

  std::uint32_t& At(std::size_t fileRow, std::size_t x) {
    const std::size_t y = h_.topDown ? fileRow : static_cast<std::size_t>(h_.height) - 1 - fileRow;
    return picture_.pixels[y * static_cast<std::size_t>(h_.width) + x];
  }

  // Uncompressed rows; false when the file ends before them.
  bool ReadRows(std::size_t at) {
    const std::size_t width = static_cast<std::size_t>(h_.width);
    const std::size_t height = static_cast<std::size_t>(h_.height);
    const std::size_t stride = (width * h_.bits + 31) / 32 * 4;
    if (at > dib_.size() || (dib_.size() - at) / stride < height) return false;
    Allocate();
    const bool alpha = h_.masks[3] != 0;
    for (std::size_t row = 0; row < height; ++row) {
      const Bytes line = dib_.subspan(at + row * stride, stride);
      for (std::size_t x = 0; x < width; ++x) {
        std::uint32_t& pixel = At(row, x);
        if (h_.bits <= 8) {
          const std::size_t bit = x * h_.bits;
          const unsigned index = (line[bit / 8] >> (8 - h_.bits - bit % 8)) & ((1u << h_.bits) - 1);
          pixel = table_[index];
        } else if (h_.bits == 24) {
          pixel = 0xFF000000u | ReadLe(line, 3 * x, 3);
        } else {
          const std::uint32_t v = ReadLe(line, x * h_.bits / 8, static_cast<int>(h_.bits / 8));
          pixel = (alpha ? Field(v, h_.masks[3]) : 0xFFu) << 24 | Field(v, h_.masks[0]) << 16 |
                  Field(v, h_.masks[1]) << 8 | Field(v, h_.masks[2]);
        }
      }
    }
    return true;
  }

  // RLE8 or RLE4 runs; pixels no run reaches keep entry 0's colour. False when the data ends
  // before the end-of-picture mark or the last row.
  bool ReadRuns(std::size_t at) {
    const bool four = h_.compression == kRle4;
    const std::size_t width = static_cast<std::size_t>(h_.width);
    const std::size_t height = static_cast<std::size_t>(h_.height);
    // Runs may leave most of a picture to entry 0, so their data bounds its size only loosely;
    // still, a picture of thousands of pixels for each byte of runs is a damaged header, not
    // one worth allocating for. The runs are walked once without drawing to learn their length:
    // bytes after the end-of-picture mark are no runs.
    const std::size_t length =
        WalkRuns(at, four, height, [](std::size_t, std::size_t, unsigned) {});
    constexpr std::uint64_t kMostPixelsPerByte = 4096;
    if (length == 0 || static_cast<std::uint64_t>(width) * height > kMostPixelsPerByte * length) {
      return false;
    }
    Allocate();
    std::fill(picture_.pixels.begin(), picture_.pixels.end(), table_[0]);
    WalkRuns(at, four, height, [&](std::size_t x, std::size_t row, unsigned index) {
      if (x < width) At(row, x) = table_[index];
    });
    return true;
  }

  // An icon's AND mask: set bits are transparent. Icons of 32 bits whose alpha is all 0 use it
  // too; a missing mask leaves the picture opaque.
  void ApplyIconMask(std::size_t at) {
    const std::size_t width = static_cast<std::size_t>(h_.width);
    const std::size_t height = static_cast<std::size_t>(h_.height);
    const std::size_t stride = (width + 31) / 32 * 4;
    if (h_.bits == 32) {
      bool anyAlpha = false;
      for (std::uint32_t& pixel : picture_.pixels) anyAlpha = anyAlpha || (pixel >> 24) != 0;
      if (anyAlpha) return;
      for (std::uint32_t& pixel : picture_.pixels) pixel |= 0xFF000000u;
    }
    if (at > dib_.size() || (dib_.size() - at) / stride < height) return;
    for (std::size_t row = 0; row < height; ++row) {
      for (std::size_t x = 0; x < width; ++x) {
        if (dib_[at + row * stride + x / 8] >> (7 - x % 8) & 1) At(row, x) &= 0x00FFFFFFu;
      }
    }
  }

 private:
  // Follows the runs from `at`, calling put(x, row, index) for each pixel they give in a row
  // of the picture; the bytes they take up to the end-of-picture mark or the last row, or 0
  // when the data ends before either.
  template <class Put>
  std::size_t WalkRuns(std::size_t at, bool four, std::size_t height, Put put) const {
    if (at >= dib_.size()) return 0;
    std::size_t x = 0, row = 0, p = at;
    while (row < height) {
      if (dib_.size() - p < 2) return 0;
      const unsigned count = dib_[p], value = dib_[p + 1];
      p += 2;
      if (count > 0) {
        for (unsigned i = 0; i < count; ++i, ++x) {
          put(x, row, four ? (i % 2 ? value & 15 : value >> 4) : value);
        }
        continue;
      }
      if (value == 0) {
        x = 0, ++row;
      } else if (value == 1) {
        break;
      } else if (value == 2) {
        if (dib_.size() - p < 2) return 0;
        x += dib_[p], row += dib_[p + 1];
        p += 2;
      } else {
        const std::size_t bytes = four ? (value + 1) / 2 : value;
        const std::size_t padded = (bytes + 1) / 2 * 2;
        if (dib_.size() - p < padded) return 0;
        for (unsigned i = 0; i < value; ++i, ++x) {
          put(x, row, four ? (i % 2 ? dib_[p + i / 2] & 15 : dib_[p + i / 2] >> 4) : dib_[p + i]);
        }
        p += padded;
      }
    }
    return p - at;
  }

  void Allocate() {
    picture_.width = static_cast<int>(h_.width);
    picture_.height = static_cast<int>(h_.height);
    picture_.pixels.assign(static_cast<std::size_t>(h_.width) * static_cast<std::size_t>(h_.height),
                           0);
  }

  Bytes dib_;
  const Header& h_;
  Picture& picture_;
  std::vector<std::uint32_t> table_;
};

}  // namespace

std::optional<Picture> DecodeDib(Bytes dib, std::size_t pixelOffset, bool iconEntry) {
  Header header;
  if (!ReadHeader(dib, pixelOffset, iconEntry, header)) return std::nullopt;
  if (iconEntry && header.bits == 32) header.masks[3] = 0xFF000000u;
  Picture picture;
  Decoder decoder(dib, header, picture);
  decoder.ReadTable();
  const std::size_t tableEnd = header.tableAt + header.colourCount * header.entrySize;
  const std::size_t at = pixelOffset >= tableEnd ? pixelOffset : tableEnd;
  const bool runs = header.compression == kRle8 || header.compression == kRle4;
  if (!(runs ? decoder.ReadRuns(at) : decoder.ReadRows(at))) return std::nullopt;
  if (iconEntry) {
    const std::size_t stride = (static_cast<std::size_t>(header.width) * header.bits + 31) / 32 * 4;
    decoder.ApplyIconMask(at + stride * static_cast<std::size_t>(header.height));
  }
  if (header.bits > 8) picture.palette.clear();
  return picture;
}

std::optional<Picture> DecodeBmp(Bytes bytes) {
  if (bytes.size() < 14 + 12 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const std::size_t offset = ReadLe(bytes, 10, 4);
  return DecodeDib(bytes.subspan(14), offset >= 14 ? offset - 14 : 0, false);
}

}  // namespace platform::codec
