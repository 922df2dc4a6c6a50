// The CF_DIB reader on any block another program could leave on the clipboard. Beyond memory
// safety, leaks and undefined behaviour: a bitmap that comes out has the size the header gives,
// and at most 256 colours come with it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "imagewindow/image_clipboard.h"
#include "platform/gdi/gdi.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ClipboardColours colours;
  int count = -1;
  platform::HBITMAP bitmap = BitmapFromDibBlock(data, size, colours, &count);
  FUZZ_CHECK(count >= 0 && count <= 256);
  if (!bitmap) {
    FUZZ_CHECK(count == 0);
    return 0;
  }
  platform::BITMAPINFOHEADER h;
  std::memcpy(&h, data, sizeof h);
  platform::BITMAP shape;
  FUZZ_CHECK(platform::GetObject(bitmap, sizeof shape, &shape) != 0);
  FUZZ_CHECK(shape.bmWidth == h.biWidth && shape.bmHeight == std::abs(h.biHeight));
  platform::DeleteObject(bitmap);
  return 0;
}
