// Global memory blocks: the containers in which programs hand data to the clipboard.
//
// The desktop's calls with their documented results. A block is a byte array with a lock
// count; a moveable block is reached only between GlobalLock and GlobalUnlock. Once a block
// has been handed to the clipboard (SetClipboardData) the clipboard owns it: GlobalFree
// refuses it, and the clipboard frees it when it is emptied. Every call checks its handle,
// so a stale or foreign handle fails instead of touching freed memory. Thread-safe.
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace platform {

struct HGLOBAL__;
using HGLOBAL = HGLOBAL__*;

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_DDESHARE = 0x2000;  // accepted; every block can go to the clipboard
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// A block of `bytes` bytes, zero-filled whatever the flags (null when it cannot be had or is
// larger than the layer allows, 1 GiB).
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// The block's first byte, the lock count raised by one; null for a bad handle or an empty
// block.
void* GlobalLock(HGLOBAL block);
// Lowers the lock count; TRUE while the block stays locked, FALSE when it is now unlocked
// (or the handle is bad).
BOOL GlobalUnlock(HGLOBAL block);
// The block's size in bytes, 0 for a bad handle.
std::size_t GlobalSize(HGLOBAL block);
// Null when freed; the handle itself when it cannot be freed (bad handle, or owned by the
// clipboard).
HGLOBAL GlobalFree(HGLOBAL block);

}  // namespace platform
