/*
 * Copies bytes into and out of the movable global blocks that the clipboard deals in, and polls
 * until the clipboard can be opened.
 */
#include "tools/script/clipboard_access.h"

#include <cstring>

#include "platform/clipboard/clipboard.h"
#include "tools/script/settle.h"

platform::HGLOBAL BlockOf(const void* bytes, std::size_t size) {
  platform::HGLOBAL block = platform::GlobalAlloc(platform::GMEM_MOVEABLE, size);
  if (block) {
    std::memcpy(platform::GlobalLock(block), bytes, size);
    platform::GlobalUnlock(block);
  }
  return block;
}

bool OpenClipboardWhenFree(const RunnerOptions& options) {
  // The attempt that succeeds leaves the clipboard open, so the caller has to close it.
  return SettleUntil([] { return platform::OpenClipboard(nullptr) != 0; }, options.timeoutMs);
}

bool ClipboardBlockBytes(platform::UINT format, std::string* bytes) {
  platform::HGLOBAL block = platform::GetClipboardData(format);
  // No block and a failed lock both end as null here, and `bytes` is then left untouched.
  const auto* data = static_cast<const char*>(block ? platform::GlobalLock(block) : nullptr);
  if (!data) return false;
  bytes->assign(data, platform::GlobalSize(block));
  platform::GlobalUnlock(block);
  return true;
}
