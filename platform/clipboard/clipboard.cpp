// The clipboard: the process-wide set of data, who has it open, and who owns it. What each
// format is, how it is made from another and how it travels is the table's (formats.h).
#include "platform/clipboard/clipboard.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/clipboard/exchange.h"
#include "platform/clipboard/formats.h"

namespace platform {
namespace {

struct ClipboardEntry {
  ClipboardHandle data;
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
  // What that program offers, when its backend said so (ClipboardOffered); otherwise the
  // backend is asked each time.
  bool offerKnown = false;
  std::vector<std::string> offer;
  std::map<UINT, ClipboardEntry> entries;

  bool OpenByCaller() const { return openedBy == std::this_thread::get_id(); }

  void Drop(UINT format) {
    auto it = entries.find(format);
    if (it == entries.end()) return;
    clipboard::KeepingOf(format).release(it->second.data);
    entries.erase(it);
  }
  void DropAll(bool derivedOnly) {
    for (auto it = entries.begin(); it != entries.end();) {
      if (derivedOnly && !it->second.derived) {
        ++it;
        continue;
      }
      clipboard::KeepingOf(it->first).release(it->second.data);
      it = entries.erase(it);
    }
  }
};

// Never destroyed: a display backend's thread answers other programs from it until the process
// has ended.
ClipboardState& State() {
  static ClipboardState& state = *new ClipboardState;
  return state;
}

bool IsAvailableHere(const ClipboardState& state, UINT format) {
  if (state.entries.count(format)) return true;
  const clipboard::ClipboardFormat* row = clipboard::FindFormat(format);
  return row && row->madeFrom && state.entries.count(row->madeFrom);
}

bool HeldBytes(const ClipboardState& state, UINT format, std::vector<BYTE>* bytes) {
  auto it = state.entries.find(format);
  return it != state.entries.end() && clipboard::KeepingOf(format).read(it->second.data, bytes);
}

// The bytes of `format` as held, or made from the format it is made from; nothing is stored.
bool BytesOf(const ClipboardState& state, UINT format, std::vector<BYTE>* bytes) {
  if (state.entries.count(format)) return HeldBytes(state, format, bytes);
  const clipboard::ClipboardFormat* row = clipboard::FindFormat(format);
  std::vector<BYTE> from;
  return row && row->madeFrom && HeldBytes(state, row->madeFrom, &from) && row->make(from, bytes);
}

// Stores data the clipboard made itself; false when the bytes cannot be kept as `format`.
bool StoreDerived(ClipboardState& state, UINT format, const std::vector<BYTE>& bytes) {
  const ClipboardHandle data = clipboard::KeepingOf(format).make(bytes);
  if (!data) return false;
  state.Drop(format);
  state.entries[format] = ClipboardEntry{data, true};
  return true;
}

// The entry for `format`, made from the format it is made from when only that one is there.
const ClipboardEntry* FindOrMake(ClipboardState& state, UINT format) {
  auto it = state.entries.find(format);
  if (it != state.entries.end()) return &it->second;
  std::vector<BYTE> made;
  if (!BytesOf(state, format, &made) || !StoreDerived(state, format, made)) return nullptr;
  return &state.entries[format];
}

// The external names offered for what the clipboard holds, in table order.
std::vector<std::string> ExternalOffer(const ClipboardState& state) {
  std::vector<std::string> offer;
  for (const clipboard::ClipboardFormat& row : clipboard::FormatTable()) {
    if (!IsAvailableHere(state, row.format)) continue;
    for (const clipboard::ExternalForm& form : row.external) {
      if (form.offered && std::find(offer.begin(), offer.end(), form.name) == offer.end())
        offer.push_back(form.name);
    }
  }
  return offer;
}

// The table's formats that `format` can be had from another program through: itself, then
// the one it is made from.
std::vector<const clipboard::ClipboardFormat*> CarriersOf(UINT format) {
  std::vector<const clipboard::ClipboardFormat*> carriers;
  const clipboard::ClipboardFormat* row = clipboard::FindFormat(format);
  if (!row) return carriers;
  carriers.push_back(row);
  if (const clipboard::ClipboardFormat* source = clipboard::FindFormat(row->madeFrom))
    carriers.push_back(source);
  return carriers;
}

bool IsOffered(const std::vector<std::string>& offer, const std::string& name) {
  return std::find(offer.begin(), offer.end(), name) != offer.end();
}

// Whether another program offers `format`, or one it can be made from.
bool IsAvailableElsewhere(UINT format, const std::vector<std::string>& offer) {
  for (const clipboard::ClipboardFormat* carrier : CarriersOf(format)) {
    for (const clipboard::ExternalForm& form : carrier->external) {
      if (form.fromExternal && IsOffered(offer, form.name)) return true;
    }
  }
  return false;
}

// What another program offers: as the backend last reported it, or asked now (the backend
// may wait for the other program, so call without the lock). Empty while the clipboard is
// ours.
std::vector<std::string> OfferElsewhere(ClipboardState& state) {
  {
    std::lock_guard guard(state.lock);
    if (!state.heldElsewhere) return {};
    if (state.offerKnown) return state.offer;
  }
  Backend* backend = InstalledBackend();
  return backend ? backend->ClipboardFormats() : std::vector<std::string>{};
}

// Fetches `format` (or the format it is made from) from another program, in the first
// external form on offer that converts; without the lock.
bool FetchFromElsewhere(UINT format, const std::vector<std::string>& offer, UINT* fetchedFormat,
                        std::vector<BYTE>* bytes) {
  Backend* backend = InstalledBackend();
  if (!backend) return false;
  for (const clipboard::ClipboardFormat* carrier : CarriersOf(format)) {
    for (const clipboard::ExternalForm& form : carrier->external) {
      if (!form.fromExternal || !IsOffered(offer, form.name)) continue;
      std::vector<BYTE> external;
      if (backend->FetchClipboard(form.name, &external) && form.fromExternal(external, bytes)) {
        *fetchedFormat = carrier->format;
        return true;
      }
    }
  }
  return false;
}

// Formats in the order EnumClipboardFormats gives them: those held, then those that can be
// made or had from another program.
std::vector<UINT> AvailableFormats(const ClipboardState& state,
                                   const std::vector<std::string>& offer) {
  std::vector<UINT> formats;
  for (const auto& [format, entry] : state.entries) {
    if (!entry.derived) formats.push_back(format);
  }
  for (const clipboard::ClipboardFormat& row : clipboard::FormatTable()) {
    if (std::find(formats.begin(), formats.end(), row.format) != formats.end()) continue;
    if (IsAvailableHere(state, row.format) ||
        (state.heldElsewhere && IsAvailableElsewhere(row.format, offer)))
      formats.push_back(row.format);
  }
  return formats;
}

// Another program owns the clipboard from now on; our data is dropped.
void HandOver(ClipboardState& state, bool offerKnown, const std::vector<std::string>& offer) {
  state.DropAll(false);
  state.heldElsewhere = true;
  state.owner = nullptr;
  state.offerKnown = offerKnown;
  state.offer = offer;
}

// The clipboard is ours again.
void TakeBack(ClipboardState& state) {
  state.heldElsewhere = false;
  state.offerKnown = false;
  state.offer.clear();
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
    offer = ExternalOffer(state);
  }
  // Outside the lock: the backend may ask for the data from its own thread meanwhile.
  if (Backend* backend = InstalledBackend()) backend->OfferClipboard(offer);
  return TRUE;
}

BOOL EmptyClipboard() {
  ClipboardState& state = State();
  std::lock_guard guard(state.lock);
  if (!state.OpenByCaller()) return FALSE;
  state.DropAll(false);
  state.owner = state.openWindow;
  TakeBack(state);
  state.changedSinceOpen = true;
  return TRUE;
}

ClipboardHandle SetClipboardData(UINT format, ClipboardHandle data) {
  ClipboardState& state = State();
  std::lock_guard guard(state.lock);
  if (!state.OpenByCaller() || !clipboard::KeepingOf(format).adopt(data)) return nullptr;
  if (state.heldElsewhere) {
    state.DropAll(false);
    TakeBack(state);
    state.owner = nullptr;
  }
  state.DropAll(true);
  state.Drop(format);
  state.entries[format] = ClipboardEntry{data, false};
  state.changedSinceOpen = true;
  return data;
}

ClipboardHandle GetClipboardData(UINT format) {
  ClipboardState& state = State();
  {
    std::lock_guard guard(state.lock);
    if (!state.OpenByCaller()) return nullptr;
    if (const ClipboardEntry* entry = FindOrMake(state, format)) return entry->data;
    if (!state.heldElsewhere || CarriersOf(format).empty()) return nullptr;
  }
  // Outside the lock: the backend may wait for another program.
  UINT fetchedFormat = 0;
  std::vector<BYTE> fetched;
  if (!FetchFromElsewhere(format, OfferElsewhere(state), &fetchedFormat, &fetched)) return nullptr;
  std::lock_guard guard(state.lock);
  if (!state.OpenByCaller() || !state.heldElsewhere) return nullptr;
  if (!StoreDerived(state, fetchedFormat, fetched)) return nullptr;
  const ClipboardEntry* entry = FindOrMake(state, format);
  return entry ? entry->data : nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  ClipboardState& state = State();
  {
    std::lock_guard guard(state.lock);
    if (IsAvailableHere(state, format)) return TRUE;
    if (!state.heldElsewhere) return FALSE;
  }
  return IsAvailableElsewhere(format, OfferElsewhere(state)) ? TRUE : FALSE;
}

UINT EnumClipboardFormats(UINT format) {
  ClipboardState& state = State();
  {
    std::lock_guard guard(state.lock);
    if (!state.OpenByCaller()) return 0;
  }
  const std::vector<std::string> offer = OfferElsewhere(state);
  std::lock_guard guard(state.lock);
  const std::vector<UINT> formats = AvailableFormats(state, offer);
  auto next = format == 0 ? formats.begin() : std::find(formats.begin(), formats.end(), format);
  if (format != 0 && next != formats.end()) ++next;
  return next == formats.end() ? 0 : *next;
}

HWND GetClipboardOwner() {
  ClipboardState& state = State();
  std::lock_guard guard(state.lock);
  return state.heldElsewhere ? nullptr : state.owner;
}

bool ExportClipboard(const std::string& name, std::vector<BYTE>* data) {
  ClipboardState& state = State();
  std::lock_guard guard(state.lock);
  if (state.heldElsewhere) return false;
  for (const clipboard::ClipboardFormat& row : clipboard::FormatTable()) {
    for (const clipboard::ExternalForm& form : row.external) {
      if (!form.offered || form.name != name) continue;
      std::vector<BYTE> bytes;
      if (BytesOf(state, row.format, &bytes) && form.toExternal(bytes, data)) return true;
    }
  }
  return false;
}

void ClipboardTakenElsewhere() {
  ClipboardState& state = State();
  std::lock_guard guard(state.lock);
  HandOver(state, false, {});
}

void ClipboardOfferedElsewhere(const std::vector<std::string>& names) {
  ClipboardState& state = State();
  std::lock_guard guard(state.lock);
  HandOver(state, true, names);
}

}  // namespace platform
