#include "platform/codec/decode.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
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

std::optional<Picture> DecodePictureFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  if (file.bad()) return std::nullopt;
  return DecodePicture(bytes);
}

}  // namespace platform::codec
