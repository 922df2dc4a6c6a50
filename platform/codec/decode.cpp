#include "platform/codec/decode.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "platform/codec/formats.h"

namespace platform::codec {

namespace {

bool StartsWith(Bytes bytes, std::initializer_list<std::uint8_t> signature) {
  return bytes.size() >= signature.size() &&
         std::equal(signature.begin(), signature.end(), bytes.begin());
}

}  // namespace

std::optional<Picture> DecodePicture(Bytes bytes) {
  if (StartsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return DecodePng(bytes);
  if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) return DecodeJpeg(bytes);
  if (StartsWith(bytes, {'G', 'I', 'F', '8'})) return DecodeGif(bytes);
  if (StartsWith(bytes, {'I', 'I', 42, 0}) || StartsWith(bytes, {'M', 'M', 0, 42})) {
    return DecodeTiff(bytes);
  }
  if (StartsWith(bytes, {'B', 'M'})) return DecodeBmp(bytes);
  if (StartsWith(bytes, {0, 0, 1, 0}) || StartsWith(bytes, {0, 0, 2, 0})) return DecodeIco(bytes);
  // WMF and EMF among the rest: metafiles are drawings, not pictures this library renders.
  return std::nullopt;
}

// Read with stdio: a stream reading a folder throws from inside its buffer instead of failing.
std::optional<Picture> DecodePictureFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  // Room for the whole file at once, so that a photograph's megabytes are not copied again
  // and again as the buffer grows; up to the size of the largest picture stored plainly, since
  // the size is only a hint (the reading below decides) and files beyond it are refused anyway
  // once read.
  struct stat status;
  if (fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<std::uint64_t>(status.st_size) <= 4 * kMaxPicturePixels) {
    bytes.reserve(static_cast<std::size_t>(status.st_size));
  }
  std::uint8_t chunk[65536];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return DecodePicture(bytes);
}

}  // namespace platform::codec
