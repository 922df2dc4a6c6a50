/*
 * Copies bytes into global memory blocks and back out, keeping a block locked just for the copy;
 * BlockOf's caller owns the block until it is freed or handed to the clipboard.
 */
#include "tests/platform/clipboard/blocks.h"

#include <cstring>

namespace clipboard_test {

using platform::BYTE;
using platform::HGLOBAL;

HGLOBAL BlockOf(const void* bytes, std::size_t size) {
  HGLOBAL block = platform::GlobalAlloc(platform::GMEM_MOVEABLE, size);
  if (size != 0) std::memcpy(platform::GlobalLock(block), bytes, size);
  platform::GlobalUnlock(block);
  return block;
}

HGLOBAL BlockOf(const std::vector<BYTE>& bytes) {
  return BlockOf(bytes.data(), bytes.size());
}

std::vector<BYTE> BytesOf(HGLOBAL block) {
  const auto* p = static_cast<const BYTE*>(platform::GlobalLock(block));
  std::vector<BYTE> bytes;
  // A null lock leaves the result empty.
  if (p) bytes.assign(p, p + platform::GlobalSize(block));
  platform::GlobalUnlock(block);
  return bytes;
}

}  // namespace clipboard_test
