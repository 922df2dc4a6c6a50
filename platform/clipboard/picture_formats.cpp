// CF_DIB as image/bmp and image/png, and picture files as CF_DIB.
#include "platform/clipboard/picture_formats.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/codec/decode.h"
#include "platform/codec/encode.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/packed_dib.h"

namespace platform::clipboard {
namespace {

// Wraps a packed DIB as a BMP file by copying it behind a file header, and reaches PNG through
// that same BMP, which the codec decodes and its encoder writes again. The way back decodes a
// picture file and lays its pixels out as a new 24-bit DIB. A converter that fails returns false
// before it has touched its output.
constexpr std::size_t kFileHeaderSize = 14;

void AppendLe32(std::vector<BYTE>* out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<BYTE>(value >> (8 * i)));
}

}  // namespace

bool BmpFileFromDib(const std::vector<BYTE>& dib, std::vector<BYTE>* bmp) {
  PackedDib parts;
  // The file header stores the total in 32 bits, so the largest DIB accepted is 0xFFFFFFF1 bytes,
  // which makes a file of 0xFFFFFFFF.
  if (!ReadPackedDib(dib.data(), dib.size(), &parts) || dib.size() > 0xFFFFFFFFu - kFileHeaderSize)
    return false;
  const std::size_t rows = static_cast<std::size_t>(parts.bits - dib.data());
  bmp->clear();
  bmp->reserve(kFileHeaderSize + dib.size());
  bmp->push_back('B');
  bmp->push_back('M');
  AppendLe32(bmp, static_cast<std::uint32_t>(kFileHeaderSize + dib.size()));
  AppendLe32(bmp, 0);
  // Counted from the start of the file: a 40-byte header without masks or table puts the rows at
  // 14 + 40 = 54.
  AppendLe32(bmp, static_cast<std::uint32_t>(kFileHeaderSize + rows));
  bmp->insert(bmp->end(), dib.begin(), dib.end());
  return true;
}

bool PngFileFromDib(const std::vector<BYTE>& dib, std::vector<BYTE>* png) {
  std::vector<BYTE> bmp;
  if (!BmpFileFromDib(dib, &bmp)) return false;
  const std::optional<codec::Picture> picture = codec::DecodePicture(bmp);
  const codec::Encoder* encoder = codec::FindEncoder("image/png");
  if (!picture || !encoder) return false;
  codec::SourceBitmap source;
  source.width = picture->width;
  source.height = picture->height;
  source.rgb = picture->pixels;
  std::optional<std::vector<std::uint8_t>> encoded = encoder->encode(source, {});
  if (!encoded) return false;
  *png = std::move(*encoded);
  return true;
}

bool DibFromPictureFile(const std::vector<BYTE>& file, std::vector<BYTE>* dib) {
  const std::optional<codec::Picture> picture = codec::DecodePicture(file);
  if (!picture) return false;
  const std::size_t width = static_cast<std::size_t>(picture->width);
  const std::size_t height = static_cast<std::size_t>(picture->height);
  const std::size_t stride = (3 * width + 3) / 4 * 4;
  BITMAPINFOHEADER h;
  h.biWidth = picture->width;
  h.biHeight = picture->height;
  h.biBitCount = 24;
  h.biCompression = BI_RGB;
  dib->assign(sizeof h + stride * height, 0);
  std::memcpy(dib->data(), &h, sizeof h);
  for (std::size_t y = 0; y < height; ++y) {
    // A positive height means bottom-up rows, while the picture's run top-down: of 3 rows, y = 0
    // goes to row 2. Padding bytes keep the zero from the assign above.
    BYTE* row = dib->data() + sizeof h + (height - 1 - y) * stride;
    const std::uint32_t* pixel = picture->pixels.data() + y * width;
    for (std::size_t x = 0; x < width; ++x) {
      row[3 * x] = static_cast<BYTE>(pixel[x]);
      row[3 * x + 1] = static_cast<BYTE>(pixel[x] >> 8);
      row[3 * x + 2] = static_cast<BYTE>(pixel[x] >> 16);
    }
  }
  return true;
}

}  // namespace platform::clipboard
