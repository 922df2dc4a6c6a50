// Header walks of each format, told apart by their leading bytes as decode.cpp tells them.
// Every read names its offset and length, so that the same walk serves bytes in memory and an
// open file, of which it reads only the few blocks a header needs. A picture beyond what the
// decoders allocate on a header's word (kPixelsWithoutProof) is held against the bytes of its
// data too - without decoding them - as the decoders hold it before they allocate, so that a
// header claiming the largest size over a small body is refused here as well.
#include "platform/codec/probe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/codec/data_bounds.h"
#include "platform/codec/icon_directory.h"
#include "platform/codec/little_endian.h"
#include "platform/codec/picture.h"

namespace platform::codec {

namespace {

using Size = std::optional<PictureSize>;

// Bytes at given offsets, from memory or from an open file.
class HeaderReader {
 public:
  explicit HeaderReader(std::span<const std::uint8_t> bytes) : bytes_(bytes), size_(bytes.size()) {}
  HeaderReader(int file, std::uint64_t size) : file_(file), size_(size) {}

  std::uint64_t Size() const { return size_; }

  // `count` bytes from `at`, or nothing when the file ends before them.
  std::optional<std::vector<std::uint8_t>> Read(std::uint64_t at, std::size_t count) const {
    std::vector<std::uint8_t> out(count);
    if (file_ < 0) {
      if (at > bytes_.size() || bytes_.size() - at < count) return std::nullopt;
      std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at), count, out.begin());
      return out;
    }
    std::size_t got = 0;
    while (got < count) {
      const ssize_t n = pread(file_, out.data() + got, count - got, static_cast<off_t>(at + got));
      if (n <= 0) return std::nullopt;
      got += static_cast<std::size_t>(n);
    }
    return out;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  int file_ = -1;
  std::uint64_t size_ = 0;
};

using Block = std::vector<std::uint8_t>;

std::uint32_t ReadBe(const Block& b, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | b[at + static_cast<std::size_t>(i)];
  return value;
}

Size Allowed(std::uint64_t width, std::uint64_t height) {
  if (!PictureSizeAllowed(width, height)) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

bool WithoutProof(const PictureSize& size) {
  return std::uint64_t(size.width) * std::uint64_t(size.height) <= kPixelsWithoutProof;
}

// The size, unless the picture is large and the bytes of its data, `dataBytes`, could not
// hold it at `mostPixelsPerByte`.
Size HeldBy(Size size, std::uint64_t dataBytes, std::uint64_t mostPixelsPerByte) {
  if (!size || WithoutProof(*size)) return size;
  const std::uint64_t pixels = std::uint64_t(size->width) * std::uint64_t(size->height);
  if (pixels > mostPixelsPerByte * dataBytes) return std::nullopt;
  return size;
}

bool Starts(const Block& head, std::initializer_list<std::uint8_t> signature) {
  return head.size() >= signature.size() &&
         std::equal(signature.begin(), signature.end(), head.begin());
}

// ---- PNG: the IHDR chunk that must come first -----------------------------------------------

// `size` is the file's, counted from `at`.
Size ProbePng(const HeaderReader& in, std::uint64_t at, std::uint64_t size) {
  const auto header = in.Read(at + 8, 21);
  if (!header || std::memcmp(header->data() + 4, "IHDR", 4) != 0) return std::nullopt;
  const Size picture = Allowed(ReadBe(*header, 8, 4), ReadBe(*header, 12, 4));
  if (!picture || WithoutProof(*picture)) return picture;
  constexpr unsigned kChannels[7] = {1, 0, 3, 1, 2, 0, 4};  // by colour type
  const unsigned depth = (*header)[16], kind = (*header)[17];
  const auto file = in.Read(at, size);
  if (kind > 6 || !file) return std::nullopt;
  const std::uint64_t filtered = PngFilteredBytes(static_cast<std::uint64_t>(picture->width),
                                                  static_cast<std::uint64_t>(picture->height),
                                                  kChannels[kind] * depth, (*header)[20] != 0);
  if (!PngDataCouldFill(*file, filtered)) return std::nullopt;
  return picture;
}

// ---- JPEG: segments by their lengths up to a frame header -----------------------------------

bool IsFrameHeader(std::uint8_t code) {
  // SOF0 to SOF15 but for DHT (C4), JPG (C8) and DAC (CC).
  return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

bool IsArithmetic(std::uint8_t frameCode) {
  return frameCode >= 0xC9;
}

// TEM and the restart markers stand alone, without a length.
bool HasNoLength(std::uint8_t code) {
  return code == 0x01 || (code >= 0xD0 && code <= 0xD7);
}

struct JpegMarker {
  std::uint8_t code;
  std::uint64_t after;  // the offset just past its code
};

// The next marker from `at` as the library finds it between segments: it skips (with a warning
// it survives) whatever bytes are no marker, fill bytes and 0xFF 0x00 pairs alike, so a walk
// that stopped at them would name another frame than the one the picture is decoded from.
std::optional<JpegMarker> NextJpegMarker(const HeaderReader& in, std::uint64_t at) {
  constexpr std::size_t kChunk = 4096;
  bool afterFF = false;
  while (at < in.Size()) {
    const auto chunk =
        in.Read(at, static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, in.Size() - at)));
    if (!chunk) return std::nullopt;
    for (std::size_t i = 0; i < chunk->size(); ++i) {
      const std::uint8_t byte = (*chunk)[i];
      if (afterFF && byte != 0xFF && byte != 0x00) return JpegMarker{byte, at + i + 1};
      afterFF = byte == 0xFF;
    }
    at += chunk->size();
  }
  return std::nullopt;
}

// The segment after the marker, by its length, or nothing where the length is no length.
std::optional<std::uint64_t> AfterSegment(const HeaderReader& in, const JpegMarker& marker) {
  if (HasNoLength(marker.code)) return marker.after;
  const auto length = in.Read(marker.after, 2);
  if (!length || ReadBe(*length, 0, 2) < 2) return std::nullopt;
  return marker.after + ReadBe(*length, 0, 2);
}

// A large picture against its scans' bytes, at the loosest sampling: the first scan starts
// after the first SOS segment from `at`.
Size HeldByScans(const HeaderReader& in, std::uint64_t at, Size size) {
  for (;;) {
    const auto marker = NextJpegMarker(in, at);
    if (!marker) return std::nullopt;
    const auto after = AfterSegment(in, *marker);
    if (!after) return std::nullopt;
    if (marker->code == 0xDA) {
      const auto file = in.Read(0, in.Size());
      if (!file) return std::nullopt;
      constexpr std::uint64_t kLoosestSampling = 16;
      return HeldBy(size, JpegScanBytes(*file, *after), JpegMostPixels(1, kLoosestSampling));
    }
    at = *after;
  }
}

Size ProbeJpeg(const HeaderReader& in) {
  std::uint64_t at = 2;
  for (;;) {
    const auto marker = NextJpegMarker(in, at);
    if (!marker) return std::nullopt;
    const std::uint8_t code = marker->code;
    // A second start, a scan or the end before a frame: the library reads no picture.
    if (code == 0xD8 || code == 0xDA || code == 0xD9) return std::nullopt;
    if (IsFrameHeader(code)) {
      const auto frame = in.Read(marker->after + 2, 5);
      if (!frame) return std::nullopt;
      const Size size = Allowed(ReadBe(*frame, 3, 2), ReadBe(*frame, 1, 2));
      if (!size || WithoutProof(*size) || IsArithmetic(code)) return size;
      return HeldByScans(in, marker->after - 2, size);
    }
    const auto after = AfterSegment(in, *marker);
    if (!after) return std::nullopt;
    at = *after;
  }
}

// ---- GIF: the logical screen, and the first frame's descriptor after the extensions -----------

// Where a run of sub-blocks from `at` ends, after its empty block.
std::optional<std::uint64_t> AfterSubBlocks(const HeaderReader& in, std::uint64_t at) {
  for (;;) {
    const auto size = in.Read(at, 1);
    if (!size) return std::nullopt;
    at += 1 + (*size)[0];
    if ((*size)[0] == 0) return at;
  }
}

// The bytes of the frame's LZW data (with their sub-blocks' size bytes), for the descriptor at
// `at`; 0 when they are cut short.
std::uint64_t FrameDataBytes(const HeaderReader& in, std::uint64_t at) {
  const auto flags = in.Read(at + 9, 1);
  if (!flags) return 0;
  const std::uint64_t start =
      at + 10 + ((*flags)[0] & 0x80 ? 3 * (std::uint64_t{2} << ((*flags)[0] & 7)) : 0) + 1;
  const auto end = AfterSubBlocks(in, start);
  return end ? *end - start : 0;
}

Size ProbeGif(const HeaderReader& in) {
  const auto screen = in.Read(0, 13);
  if (!screen) return std::nullopt;
  const std::uint32_t screenWidth = ReadLe(*screen, 6, 2), screenHeight = ReadLe(*screen, 8, 2);
  const std::uint8_t flags = (*screen)[10];
  std::uint64_t at = 13 + ((flags & 0x80) ? 3 * (std::uint64_t{2} << (flags & 7)) : 0);
  for (;;) {
    const auto introducer = in.Read(at, 2);
    if (!introducer) return std::nullopt;
    if ((*introducer)[0] == 0x2C) break;
    if ((*introducer)[0] != 0x21) return std::nullopt;  // the trailer or damage before a frame
    const auto after = AfterSubBlocks(in, at + 2);
    if (!after) return std::nullopt;
    at = *after;
  }
  const auto frame = in.Read(at + 1, 8);
  if (!frame) return std::nullopt;
  const std::uint32_t left = ReadLe(*frame, 0, 2), top = ReadLe(*frame, 2, 2);
  const std::uint32_t width = ReadLe(*frame, 4, 2), height = ReadLe(*frame, 6, 2);
  if (width == 0 || height == 0) return std::nullopt;
  const Size size = screenWidth == 0 || screenHeight == 0 ? Allowed(left + width, top + height)
                                                          : Allowed(screenWidth, screenHeight);
  if (!size || WithoutProof(*size)) return size;
  // LZW's 4096 pixels a byte at most, for the frame and for a screen far beyond the frame, as
  // the decoder holds them.
  constexpr std::uint64_t kMostPixelsPerByte = 4096, kMarginWithoutProof = 1 << 20;
  const std::uint64_t data = FrameDataBytes(in, at);
  const std::uint64_t framePixels = std::uint64_t{width} * height;
  if (framePixels > kMostPixelsPerByte * data) return std::nullopt;
  const std::uint64_t area = std::uint64_t(size->width) * std::uint64_t(size->height);
  if (area <= framePixels + kMarginWithoutProof) return size;
  return HeldBy(size, data, kMostPixelsPerByte);
}

// ---- TIFF: the width and length tags of the first directory ---------------------------------

// An entry's value of TIFF type `type` (BYTE, SHORT, LONG and their signed kinds) read with
// `number`; 0 for other types and negative values.
template <class Number>
std::uint64_t EntryInteger(const Block& entries, std::size_t at, std::uint32_t type,
                           Number number) {
  constexpr int kBytes[10] = {0, 1, 0, 2, 4, 0, 1, 0, 2, 4};  // by type, 0 where not an integer
  const int bytes = type < 10 ? kBytes[type] : 0;
  if (bytes == 0) return 0;
  const std::uint32_t value = number(entries, at, bytes);
  const bool isSigned = type >= 6;
  const std::uint32_t sign = std::uint32_t{1} << (8 * bytes - 1);
  return isSigned && (value & sign) ? 0 : value;
}

Size ProbeTiff(const HeaderReader& in, bool bigEndian) {
  const auto number = [bigEndian](const Block& b, std::size_t at, int size) {
    return bigEndian ? ReadBe(b, at, size) : ReadLe(b, at, size);
  };
  const auto header = in.Read(4, 4);
  if (!header) return std::nullopt;
  const std::uint64_t directory = number(*header, 0, 4);
  const auto countField = in.Read(directory, 2);
  if (!countField) return std::nullopt;
  const std::size_t count = number(*countField, 0, 2);
  const auto entries = in.Read(directory + 2, 12 * count);
  if (!entries) return std::nullopt;
  std::uint64_t width = 0, height = 0, compression = 1;
  bool seen[4] = {};  // tags 256 to 259
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = 12 * i;
    const std::uint32_t tag = number(*entries, entry, 2), type = number(*entries, entry + 2, 2);
    if (tag != 256 && tag != 257 && tag != 259) continue;
    // The first of a tag given twice counts, as libtiff takes it; of any integer type that
    // fits in the entry, a negative value being none.
    std::uint64_t& field = tag == 256 ? width : tag == 257 ? height : compression;
    if (!seen[tag - 256]) field = EntryInteger(*entries, entry + 8, type, number);
    seen[tag - 256] = true;
  }
  // The fax codings (and JBIG) describe a blank row in a bit: only decoding bounds them.
  constexpr std::uint64_t kBoundless[] = {2, 3, 4, 32771, 34661};
  const bool boundless =
      std::find(std::begin(kBoundless), std::end(kBoundless), compression) != std::end(kBoundless);
  // Otherwise no coding packs more than some 22000 one-bit pixels into a byte (LZW's longest
  // code), and uncompressed data 8.
  const std::uint64_t mostPixelsPerByte = compression == 1 ? 8 : 65536;
  return boundless ? Allowed(width, height)
                   : HeldBy(Allowed(width, height), in.Size(), mostPixelsPerByte);
}

// ---- BMP and icon entries: a DIB header ------------------------------------------------------

// `dataBytes` are those from `at` on: a large picture is held against them at RLE's loose 4096
// pixels a byte, whatever its compression.
Size ProbeDib(const HeaderReader& in, std::uint64_t at, std::uint64_t dataBytes, bool iconEntry) {
  const auto header = in.Read(at, 12);
  if (!header) return std::nullopt;
  const std::uint32_t headerSize = ReadLe(*header, 0, 4);
  std::int64_t width = 0, height = 0;
  if (headerSize == 12) {
    width = ReadLe(*header, 4, 2), height = ReadLe(*header, 6, 2);
  } else if (headerSize >= 40) {
    width = static_cast<std::int32_t>(ReadLe(*header, 4, 4));
    height = static_cast<std::int32_t>(ReadLe(*header, 8, 4));
  } else {
    return std::nullopt;
  }
  height = height < 0 ? -height : height;
  if (iconEntry) height /= 2;  // the AND mask's rows are counted too
  if (width <= 0 || height <= 0) return std::nullopt;
  constexpr std::uint64_t kMostPixelsPerByte = 4096;
  return HeldBy(Allowed(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height)),
                dataBytes, kMostPixelsPerByte);
}

Size ProbeIco(const HeaderReader& in) {
  const auto header = in.Read(0, kIconDirectoryHeader);
  if (!header) return std::nullopt;
  const std::size_t count = IconEntryCount(*header);
  const auto directory = in.Read(0, kIconDirectoryHeader + kIconDirectoryEntry * count);
  if (count == 0 || !directory) return std::nullopt;
  const IconEntry entry = LargestIconEntry(*directory, count);
  const auto head = in.Read(entry.at, 8);
  if (entry.size < 8 || !head || in.Size() - entry.at < entry.size) return std::nullopt;
  if (Starts(*head, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) {
    return ProbePng(in, entry.at, entry.size);
  }
  return ProbeDib(in, entry.at, entry.size, true);
}

Size Probe(const HeaderReader& in) {
  const auto head = in.Read(0, 4);
  if (!head) return std::nullopt;
  if (Starts(*head, {0x89, 'P', 'N', 'G'})) return ProbePng(in, 0, in.Size());
  if (Starts(*head, {0xFF, 0xD8, 0xFF})) return ProbeJpeg(in);
  if (Starts(*head, {'G', 'I', 'F', '8'})) return ProbeGif(in);
  if (Starts(*head, {'I', 'I', 42, 0})) return ProbeTiff(in, false);
  if (Starts(*head, {'M', 'M', 0, 42})) return ProbeTiff(in, true);
  if (Starts(*head, {'B', 'M'})) return ProbeDib(in, 14, in.Size() - 14, false);
  if (Starts(*head, {0, 0, 1, 0}) || Starts(*head, {0, 0, 2, 0})) return ProbeIco(in);
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ProbePictureSize(std::span<const std::uint8_t> bytes) {
  return Probe(HeaderReader(bytes));
}

std::optional<PictureSize> ProbePictureFileSize(const std::string& path) {
  // Without blocking, since a pipe's name may be dropped as well as a file's; only files are read.
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return std::nullopt;
  struct stat status;
  const bool regular = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
  const Size size = regular ? Probe(HeaderReader(file, static_cast<std::uint64_t>(status.st_size)))
                            : std::nullopt;
  close(file);
  return size;
}

}  // namespace platform::codec
