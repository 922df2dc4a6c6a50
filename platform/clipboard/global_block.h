// The clipboard's side of global memory blocks (internal to platform/clipboard).
#pragma once

#include <cstddef>
#include <vector>

#include "platform/clipboard/global_memory.h"

namespace platform::clipboard {

// Passes a program's block to the clipboard; false for a bad handle or a block that the
// clipboard already holds.
bool AdoptBlock(HGLOBAL block);
// Frees a block the clipboard holds.
void ReleaseBlock(HGLOBAL block);
// A new block holding `bytes`, already owned by the clipboard; null when it cannot be had.
HGLOBAL NewClipboardBlock(const std::vector<BYTE>& bytes);
// A copy of the block's bytes; false for a bad handle.
bool CopyBlockBytes(HGLOBAL block, std::vector<BYTE>* bytes);

}  // namespace platform::clipboard
