#include "bench/support/decoder_peers.h"

#include <spng.h>
#include <turbojpeg.h>

namespace peer {

bool TurboJpegDecode(std::span<const std::uint8_t> file, std::uint32_t* out, int width,
                     int height) {
  // One handle for the process, as tjbench keeps one for its whole run; the accurate integer
  // transform (no flags), as ours and tjbench's default use.
  static tjhandle const decoder = tjInitDecompress();
  return decoder != nullptr &&
         tjDecompress2(decoder, file.data(), static_cast<unsigned long>(file.size()),
                       reinterpret_cast<unsigned char*>(out), width, width * 4, height, TJPF_BGRA,
                       0) == 0;
}

bool SpngDecode(std::span<const std::uint8_t> file, std::uint32_t* out, int width, int height) {
  spng_ctx* context = spng_ctx_new(0);
  if (context == nullptr) return false;
  const std::size_t bytes = std::size_t{4} * width * height;
  const bool decoded = spng_set_png_buffer(context, file.data(), file.size()) == 0 &&
                       spng_decode_image(context, out, bytes, SPNG_FMT_RGBA8, 0) == 0;
  spng_ctx_free(context);
  return decoded;
}

}  // namespace peer
