// The clipboard: one process-wide set of data blocks, one per format, that one thread at a time
// opens to read or replace.
//
// The desktop's calls with their documented results. OpenClipboard fails while another thread
// has the clipboard open; the other calls need it open by the calling thread (except
// IsClipboardFormatAvailable). Data handed over with SetClipboardData belongs to the
// clipboard from then on. Text is kept as the desktop keeps it: asking for CF_TEXT when only
// CF_UNICODETEXT was set (or the other way round) converts through the ANSI code page (CP932)
// on first use; CF_DIB and CF_BITMAP are made from each other in the same way. Other programs are
// reached through the display backend (OfferClipboard, ClipboardFormats, FetchClipboard, and
// platform/clipboard/exchange.h); the headless backend has none, so there the clipboard is the
// process's own. Which formats there are, how one is made from another and under which names they
// travel is a table (formats.h). Thread-safe.
#pragma once

#include <cstddef>

#include "platform/clipboard/global_memory.h"
#include "platform/types.h"

namespace platform {

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_UNICODETEXT = 13;

// What the clipboard holds for one format: a global memory block, or a bitmap for CF_BITMAP.
// Converts to either kind the way the desktop's callers cast its generic handle, and yields
// null when asked for the other kind.
class ClipboardHandle {
 public:
  ClipboardHandle() = default;
  ClipboardHandle(std::nullptr_t) {}
  ClipboardHandle(HGLOBAL block) : block_(block) {}
  ClipboardHandle(HBITMAP bitmap) : bitmap_(bitmap) {}

  operator HGLOBAL() const { return block_; }
  operator HBITMAP() const { return bitmap_; }
  explicit operator bool() const { return block_ || bitmap_; }
  bool operator==(std::nullptr_t) const { return !block_ && !bitmap_; }

 private:
  HGLOBAL block_ = nullptr;
  HBITMAP bitmap_ = nullptr;
};

// `owner` may be null. TRUE when the calling thread has the clipboard open afterwards (a second
// open by the same thread succeeds); FALSE while another thread has it open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Frees every block and makes the opening window the owner.
BOOL EmptyClipboard();
// Stores `data` for `format`, replacing what was there. CF_BITMAP takes a bitmap, every other
// format a global memory block. Returns the data, or null when the clipboard is not open by
// this thread or the data cannot be taken (null data, a bad or already given block). Delayed
// rendering (null data) is not offered.
ClipboardHandle SetClipboardData(UINT format, ClipboardHandle data);
// The clipboard's data for `format`, valid until the clipboard is next emptied; null when the
// format is not there or the clipboard is not open by this thread.
ClipboardHandle GetClipboardData(UINT format);
// Whether `format` can be had, held or made from another; for another program's clipboard
// from the formats it offers, without fetching the data.
BOOL IsClipboardFormatAvailable(UINT format);
// The format after `format` (0: the first) among those that can be had: the ones held in the
// order of their numbers, then those that can be made or fetched; 0 after the last, or when
// the clipboard is not open by this thread.
UINT EnumClipboardFormats(UINT format);
// The window that last emptied the clipboard (null for none, or for data from another program).
HWND GetClipboardOwner();

}  // namespace platform
