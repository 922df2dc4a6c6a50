/*
 * Keeps the encoders in one constant table that callers walk whole or search by MIME type; both
 * get views into it, valid until the program ends.
 */
#include "platform/codec/encode.h"

#include <array>

#include "platform/codec/formats.h"

namespace platform::codec {

namespace {

// A sixth row does not compile until the 5 is raised.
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
    // Binding by reference matters: the address of a copy would dangle after return.
    if (encoder.mimeType == mimeType) return &encoder;
  }
  return nullptr;
}

}  // namespace platform::codec
