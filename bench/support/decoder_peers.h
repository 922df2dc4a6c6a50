// The decoding libraries themselves as the peers of our decoders, the way their own
// benchmarks run them: libjpeg-turbo's TurboJPEG interface (as tjbench decodes) and libspng,
// each decoding into a buffer the caller keeps from one decode to the next.
#pragma once

#include <cstdint>
#include <span>

namespace peer {

// Decode the file into width x height 32-bit pixels at `out`: BGRA bytes from TurboJPEG (the
// layout of ours), RGBA from libspng (which has no BGRA, and so skips the swap ours makes);
// false when the library fails.
bool TurboJpegDecode(std::span<const std::uint8_t> file, std::uint32_t* out, int width, int height);
bool SpngDecode(std::span<const std::uint8_t> file, std::uint32_t* out, int width, int height);

}  // namespace peer
