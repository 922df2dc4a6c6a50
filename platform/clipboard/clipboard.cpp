// The clipboard: the process-wide table of formats, who has it open, and who owns it.
#include "platform/clipboard/clipboard.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/clipboard/exchange.h"
#include "platform/clipboard/global_block.h"
#include "platform/clipboard/text_formats.h"
#include "platform/gdi/gdi.h"
#include "platform/text/codepage.h"

namespace platform {
namespace {

struct ClipboardEntry {
  HGLOBAL block = nullptr;
  HBITMAP bitmap = nullptr;  // CF_BITMAP instead of a block
  // Made by the clipboard from another format (text conversions, data fetched from another
  // program): dropped when the data it came from changes.
  bool derived = false;
};

struct ClipboardState {
  std::mutex lock;
  std::thread::id openedBy;  // default id: closed
  HWND openWindow = nullptr;
  HWND owner = nullptr;
  bool changedSinceOpen = false;
  // Another program owns the clipboard (also at start: nothing of ours is on it).
  bool heldElsewhere = true;
  std::map<UINT, ClipboardEntry> entries;

  bool OpenByCaller() const { return openedBy == std::this_thread::get_id(); }

  static void Release(const ClipboardEntry& entry) {
    if (entry.block) clipboard::ReleaseBlock(entry.block);
    if (entry.bitmap) DeleteObject(entry.bitmap);
  }
  void Drop(UINT format) {
    auto it = entries.find(format);
    if (it == entries.end()) return;
    Release(it->second);
    entries.erase(it);
  }
  void DropAll(bool derivedOnly) {
    for (auto it = entries.begin(); it != entries.end();) {
      if (derivedOnly && !it->second.derived) {
        ++it;
        continue;
      }
      Release(it->second);
      it = entries.erase(it);
    }
  }
};

ClipboardState& State() {
  static ClipboardState state;
  return state;
}

// External names, in the order they are offered; the first is the one fetched.
const std::vector<std::string>& ExternalTextNames() {
  static const std::vector<std::string> names = {"UTF8_STRING", "text/plain;charset=utf-8"};
  return names;
}

bool IsExternalTextName(const std::string& name) {
  for (const std::string& n : ExternalTextNames()) {
    if (n == name) return true;
  }
  return false;
}

bool FetchUnicodeTextFromBackend(std::vector<BYTE>* block) {
  if (!HasBackend()) return false;
  std::vector<BYTE> utf8;
  if (!CurrentBackend().FetchClipboard(ExternalTextNames().front(), &utf8)) return false;
  std::string text(utf8.begin(), utf8.end());
  *block = clipboard::UnicodeTextBlock(Utf8ToUtf16(text));
  return true;
}

// Stores a block the clipboard made itself; false when memory cannot be had.
bool StoreDerived(ClipboardState& state, UINT format, const std::vector<BYTE>& bytes) {
  HGLOBAL block = clipboard::NewClipboardBlock(bytes);
  if (!block) return false;
  state.Drop(format);
  state.entries[format] = ClipboardEntry{block, nullptr, true};
  return true;
}

// The entry for `format`, converting the other text format when only that one is there.
const ClipboardEntry* FindOrConvert(ClipboardState& state, UINT format) {
  auto it = state.entries.find(format);
  if (it != state.entries.end()) return &it->second;
  auto partner = state.entries.find(clipboard::PartnerTextFormat(format));
  if (partner == state.entries.end()) return nullptr;
  std::vector<BYTE> from, to;
  if (!clipboard::CopyBlockBytes(partner->second.block, &from)) return nullptr;
  clipboard::ConvertTextBlock(format, from, &to);
  if (!StoreDerived(state, format, to)) return nullptr;
  return &state.entries[format];
}

// Takes `data` for `format`: a bitmap for CF_BITMAP, a block of the program's otherwise.
bool Adopt(UINT format, ClipboardHandle data, ClipboardEntry* entry) {
  if (format == CF_BITMAP) {
    entry->bitmap = data;
    return entry->bitmap && GetObjectType(entry->bitmap) == OBJ_BITMAP;
  }
  entry->block = data;
  return entry->block && clipboard::AdoptBlock(entry->block);
}

ClipboardHandle HandleOf(const ClipboardEntry& entry) {
  if (entry.bitmap) return entry.bitmap;
  return entry.block;
}

}  // namespace

BOOL OpenClipboard(HWND owner) {
  ClipboardState& state = State();
  std::lock_guard guard(state.lock);
  if (state.openedBy != std::thread::id() && !state.OpenByCaller()) return FALSE;
  state.openedBy = std::this_thread::get_id();
  state.openWindow = owner;
  state.changedSinceOpen = false;
  // What another program holds may have changed since the last look.
  if (state.heldElsewhere) state.DropAll(false);
  return TRUE;
}

BOOL CloseClipboard() {
  ClipboardState& state = State();
  std::vector<std::string> offer;
  {
    std::lock_guard guard(state.lock);
    if (!state.OpenByCaller()) return FALSE;
    state.openedBy = std::thread::id();
    if (!state.changedSinceOpen) return TRUE;
    if (state.entries.count(CF_TEXT) || state.entries.count(CF_UNICODETEXT)) {
      offer = ExternalTextNames();
    }
  }
  // Outside the lock: the backend may call ExportClipboard from its own thread meanwhile.
  if (HasBackend()) CurrentBackend().OfferClipboard(offer);
  return TRUE;
}

BOOL EmptyClipboard() {
  ClipboardState& state = State();
  std::lock_guard guard(state.lock);
  if (!state.OpenByCaller()) return FALSE;
  state.DropAll(false);
  state.owner = state.openWindow;
  state.heldElsewhere = false;
  state.changedSinceOpen = true;
  return TRUE;
}

ClipboardHandle SetClipboardData(UINT format, ClipboardHandle data) {
  ClipboardState& state = State();
  std::lock_guard guard(state.lock);
  ClipboardEntry entry;
  if (!state.OpenByCaller() || !Adopt(format, data, &entry)) return nullptr;
  if (state.heldElsewhere) {
    state.DropAll(false);
    state.heldElsewhere = false;
    state.owner = nullptr;
  }
  state.DropAll(true);
  state.Drop(format);
  state.entries[format] = entry;
  state.changedSinceOpen = true;
  return data;
}

ClipboardHandle GetClipboardData(UINT format) {
  ClipboardState& state = State();
  bool fetch = false;
  {
    std::lock_guard guard(state.lock);
    if (!state.OpenByCaller()) return nullptr;
    if (const ClipboardEntry* entry = FindOrConvert(state, format)) return HandleOf(*entry);
    fetch = state.heldElsewhere && clipboard::PartnerTextFormat(format) != 0;
  }
  if (!fetch) return nullptr;
  // Outside the lock: the backend may wait for another program.
  std::vector<BYTE> fetched;
  if (!FetchUnicodeTextFromBackend(&fetched)) return nullptr;
  std::lock_guard guard(state.lock);
  if (!state.OpenByCaller() || !state.heldElsewhere) return nullptr;
  if (!StoreDerived(state, CF_UNICODETEXT, fetched)) return nullptr;
  const ClipboardEntry* entry = FindOrConvert(state, format);
  return entry ? entry->block : nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  ClipboardState& state = State();
  bool askBackend = false;
  {
    std::lock_guard guard(state.lock);
    if (state.entries.count(format)) return TRUE;
    UINT partner = clipboard::PartnerTextFormat(format);
    if (partner && state.entries.count(partner)) return TRUE;
    askBackend = state.heldElsewhere && partner != 0;
  }
  std::vector<BYTE> fetched;
  return askBackend && FetchUnicodeTextFromBackend(&fetched) ? TRUE : FALSE;
}

HWND GetClipboardOwner() {
  ClipboardState& state = State();
  std::lock_guard guard(state.lock);
  return state.heldElsewhere ? nullptr : state.owner;
}

bool ExportClipboard(const std::string& name, std::vector<BYTE>* data) {
  if (!IsExternalTextName(name)) return false;
  ClipboardState& state = State();
  std::lock_guard guard(state.lock);
  if (state.heldElsewhere) return false;
  std::vector<BYTE> bytes;
  std::u16string text;
  auto unicode = state.entries.find(CF_UNICODETEXT);
  if (unicode != state.entries.end()) {
    clipboard::CopyBlockBytes(unicode->second.block, &bytes);
    text = clipboard::UnicodeTextOf(bytes);
  } else {
    auto ansi = state.entries.find(CF_TEXT);
    if (ansi == state.entries.end()) return false;
    clipboard::CopyBlockBytes(ansi->second.block, &bytes);
    // The ANSI text holds no zero byte, and CP932 makes U+0000 of nothing else, so this is
    // the text a CF_UNICODETEXT block made from it would hold.
    text = AnsiToUtf16(clipboard::AnsiTextOf(bytes));
  }
  std::string utf8 = Utf16ToUtf8(text);
  data->assign(utf8.begin(), utf8.end());
  return true;
}

void ClipboardTakenElsewhere() {
  ClipboardState& state = State();
  std::lock_guard guard(state.lock);
  state.DropAll(false);
  state.heldElsewhere = true;
  state.owner = nullptr;
}

}  // namespace platform
