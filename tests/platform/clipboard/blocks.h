// Global memory blocks as the clipboard tests make and read them.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/clipboard/global_memory.h"

namespace clipboard_test {

// A new moveable block holding a copy of the bytes.
platform::HGLOBAL BlockOf(const void* bytes, std::size_t size);
platform::HGLOBAL BlockOf(const std::vector<platform::BYTE>& bytes);
// The block's bytes; empty for no block.
std::vector<platform::BYTE> BytesOf(platform::HGLOBAL block);

}  // namespace clipboard_test
