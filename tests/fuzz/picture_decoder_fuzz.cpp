// One picture decoder (FUZZED_DECODER, set per target by CMakeLists.txt) on any input. Beyond
// memory safety, leaks and undefined behaviour: a picture that comes out is within the size
// limit and holds exactly its pixels, a colour table has at most 256 entries, and where the
// header probe gives a size it is the picture's.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/codec/formats.h"
#include "platform/codec/probe.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto picture = platform::codec::FUZZED_DECODER(std::span(data, size));
  if (!picture) return 0;
  FUZZ_CHECK(picture->width > 0 && picture->height > 0);
  FUZZ_CHECK(platform::codec::PictureSizeAllowed(static_cast<std::uint64_t>(picture->width),
                                                 static_cast<std::uint64_t>(picture->height)));
  FUZZ_CHECK(picture->pixels.size() ==
             static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height));
  FUZZ_CHECK(picture->palette.size() <= 256);
  const auto probed = platform::codec::ProbePictureSize(std::span(data, size));
  FUZZ_CHECK(!probed || (probed->width == picture->width && probed->height == picture->height));
  return 0;
}
