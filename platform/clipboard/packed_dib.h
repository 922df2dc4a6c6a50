// Packed DIBs (internal to platform/clipboard): the contents of a CF_DIB block, a header with
// its masks and colour table directly followed by the rows.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/types.h"

namespace platform::clipboard {

// Where the rows of `dib` start, and that the whole of them is in the block; false for what
// cannot be a DIB. Blocks come from any program, so nothing the header claims is taken on
// trust: the header, masks, table and rows must all lie inside the block.
bool PackedDibRowsAt(const std::vector<BYTE>& dib, std::size_t* offset);

}  // namespace platform::clipboard
