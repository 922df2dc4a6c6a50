// Header walks of each format, told apart by their leading bytes as decode.cpp tells them.
// Every read names its offset and length, so that the same walk serves bytes in memory and an
// open file, of which it reads only the few blocks a header needs.
#include "platform/codec/probe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/codec/icon_directory.h"
#include "platform/codec/little_endian.h"
#include "platform/codec/picture.h"

namespace platform::codec {

namespace {

using Size = std::optional<PictureSize>;

// Bytes at given offsets, from memory or from an open file.
class HeaderReader {
 public:
  explicit HeaderReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  explicit HeaderReader(int file) : file_(file) {}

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

bool Starts(const Block& head, std::initializer_list<std::uint8_t> signature) {
  return head.size() >= signature.size() &&
         std::equal(signature.begin(), signature.end(), head.begin());
}

// ---- PNG: the IHDR chunk that must come first -----------------------------------------------

Size ProbePng(const HeaderReader& in, std::uint64_t at) {
  const auto header = in.Read(at + 8, 16);
  if (!header || std::memcmp(header->data() + 4, "IHDR", 4) != 0) return std::nullopt;
  return Allowed(ReadBe(*header, 8, 4), ReadBe(*header, 12, 4));
}

// ---- JPEG: segments by their lengths up to a frame header -----------------------------------

bool IsFrameHeader(std::uint8_t code) {
  // SOF0 to SOF15 but for DHT (C4), JPG (C8) and DAC (CC).
  return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

Size ProbeJpeg(const HeaderReader& in) {
  std::uint64_t at = 2;
  for (;;) {
    const auto marker = in.Read(at, 4);
    if (!marker || (*marker)[0] != 0xFF) return std::nullopt;
    const std::uint8_t code = (*marker)[1];
    if (code == 0xFF) {  // fill byte before a marker
      ++at;
      continue;
    }
    if (code == 0xDA || code == 0xD9) return std::nullopt;  // a scan or the end before a frame
    if (IsFrameHeader(code)) {
      const auto frame = in.Read(at + 4, 5);
      if (!frame) return std::nullopt;
      return Allowed(ReadBe(*frame, 3, 2), ReadBe(*frame, 1, 2));
    }
    const std::uint32_t length = ReadBe(*marker, 2, 2);
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
}

// ---- GIF: the logical screen, and the first frame's descriptor after the extensions -----------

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
    at += 2;
    for (;;) {  // the extension's sub-blocks, up to the empty one
      const auto size = in.Read(at, 1);
      if (!size) return std::nullopt;
      at += 1 + (*size)[0];
      if ((*size)[0] == 0) break;
    }
  }
  const auto frame = in.Read(at + 1, 8);
  if (!frame) return std::nullopt;
  const std::uint32_t left = ReadLe(*frame, 0, 2), top = ReadLe(*frame, 2, 2);
  const std::uint32_t width = ReadLe(*frame, 4, 2), height = ReadLe(*frame, 6, 2);
  if (width == 0 || height == 0) return std::nullopt;
  if (screenWidth == 0 || screenHeight == 0) return Allowed(left + width, top + height);
  return Allowed(screenWidth, screenHeight);
}

// ---- TIFF: the width and length tags of the first directory ---------------------------------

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
  std::uint64_t width = 0, height = 0;
  constexpr std::uint32_t kShort = 3, kLong = 4;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = 12 * i;
    const std::uint32_t tag = number(*entries, entry, 2), type = number(*entries, entry + 2, 2);
    if ((tag != 256 && tag != 257) || (type != kShort && type != kLong)) continue;
    const std::uint64_t value = number(*entries, entry + 8, type == kShort ? 2 : 4);
    (tag == 256 ? width : height) = value;
  }
  return Allowed(width, height);
}

// ---- BMP and icon entries: a DIB header ------------------------------------------------------

Size ProbeDib(const HeaderReader& in, std::uint64_t at, bool iconEntry) {
  const auto header = in.Read(at, 12);
  if (!header) return std::nullopt;
  const std::uint32_t size = ReadLe(*header, 0, 4);
  std::int64_t width = 0, height = 0;
  if (size == 12) {
    width = ReadLe(*header, 4, 2), height = ReadLe(*header, 6, 2);
  } else if (size >= 40) {
    width = static_cast<std::int32_t>(ReadLe(*header, 4, 4));
    height = static_cast<std::int32_t>(ReadLe(*header, 8, 4));
  } else {
    return std::nullopt;
  }
  height = height < 0 ? -height : height;
  if (iconEntry) height /= 2;  // the AND mask's rows are counted too
  if (width <= 0 || height <= 0) return std::nullopt;
  return Allowed(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height));
}

Size ProbeIco(const HeaderReader& in) {
  const auto header = in.Read(0, kIconDirectoryHeader);
  if (!header) return std::nullopt;
  const std::size_t count = IconEntryCount(*header);
  const auto directory = in.Read(0, kIconDirectoryHeader + kIconDirectoryEntry * count);
  if (count == 0 || !directory) return std::nullopt;
  const IconEntry entry = LargestIconEntry(*directory, count);
  const auto head = in.Read(entry.at, 8);
  if (entry.size < 8 || !head) return std::nullopt;
  if (Starts(*head, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return ProbePng(in, entry.at);
  return ProbeDib(in, entry.at, true);
}

Size Probe(const HeaderReader& in) {
  const auto head = in.Read(0, 4);
  if (!head) return std::nullopt;
  if (Starts(*head, {0x89, 'P', 'N', 'G'})) return ProbePng(in, 0);
  if (Starts(*head, {0xFF, 0xD8, 0xFF})) return ProbeJpeg(in);
  if (Starts(*head, {'G', 'I', 'F', '8'})) return ProbeGif(in);
  if (Starts(*head, {'I', 'I', 42, 0})) return ProbeTiff(in, false);
  if (Starts(*head, {'M', 'M', 0, 42})) return ProbeTiff(in, true);
  if (Starts(*head, {'B', 'M'})) return ProbeDib(in, 14, false);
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
  const Size size = regular ? Probe(HeaderReader(file)) : std::nullopt;
  close(file);
  return size;
}

}  // namespace platform::codec
