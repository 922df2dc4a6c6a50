/*
 * Keeps one constant table tying each MIME type and extension to its encode function. Both lookups
 * hand out views or pointers into it, which stay good for the life of the program.
 */
#include "platform/codec/encode.h"

#include <array>
#include <fstream>

#include "platform/codec/formats.h"

namespace platform::codec {

namespace {

constexpr std::array<Encoder, 5> kEncoders{{
    {"image/bmp", ".bmp", EncodeBmp},
    {"image/jpeg", ".jpg", EncodeJpeg},
    {"image/gif", ".gif", EncodeGif},
    {"image/png", ".png", EncodePng},
    {"image/tiff", ".tif", EncodeTiff},
}};

}  // namespace

std::span<const Encoder> Encoders() {
  return kEncoders;
}

const Encoder* FindEncoder(std::string_view mimeType) {
  for (const Encoder& encoder : kEncoders) {
    if (encoder.mimeType == mimeType) return &encoder;
  }
  return nullptr;
}

bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the stream's buffer, so a write that fails only at that point still shows in
  // fail().
  file.close();
  return !file.fail();
}

}  // namespace platform::codec
