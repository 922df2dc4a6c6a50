// PNG output for the runner's pictures: encoded in memory, then written whole.
#include "tools/script/png_writer.h"

#include "platform/codec/encode.h"
#include "tools/script/file_output.h"
#include "tools/script/quoted.h"

namespace {

// Encoding ends before the path is touched, so a picture that cannot be encoded leaves an older
// file as it was.
Outcome Write(const std::string& path, const platform::codec::SourceBitmap& bitmap) {
  const auto file = platform::codec::FindEncoder("image/png")->encode(bitmap, {});
  if (!file) return Wrong("cannot write " + Quoted(path) + ": the picture cannot be encoded");
  return WriteWholeFile(path, *file);
}

}  // namespace

// Compares no sizes itself: a wrong pixel count becomes an error only through the encoder's empty
// result in Write.
Outcome WritePng(const std::string& path, int width, int height,
                 const std::vector<std::uint32_t>& pixels) {
  platform::codec::SourceBitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.rgb = pixels;
  return Write(path, bitmap);
}

// Fills `indices` and `colours` instead of `rgb`, so the encoder is handed the table and not
// resolved colours.
Outcome WritePalettePng(const std::string& path, int width, int height,
                        const std::vector<std::uint8_t>& indices,
                        const std::vector<std::uint32_t>& palette) {
  platform::codec::SourceBitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.indices = indices;
  bitmap.colours = palette;
  return Write(path, bitmap);
}
