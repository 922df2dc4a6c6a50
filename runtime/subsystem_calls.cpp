// Walks over the installed subsystem records.
#include "runtime/subsystem_calls.h"

#include "core/installed_subsystems.h"

namespace {

// Calls `hook` of every record that has one.
template <typename Hook>
void CallEach(Hook SubsystemRecord::*hook) {
  for (const SubsystemRecord* record : InstalledSubsystems()) {
    // A record leaves a hook null when it has nothing to do at that stage, so the null test must
    // come before the call.
    if (record->*hook != nullptr) (record->*hook)();
  }
}

// The first entry of the records' `list` whose `key` equals `wanted`.
template <typename Entry, typename Key>
const Entry* FindEntry(std::span<const Entry> SubsystemRecord::*list, Key Entry::*key, Key wanted) {
  for (const SubsystemRecord* record : InstalledSubsystems()) {
    for (const Entry& entry : record->*list) {
      // The pointer refers to the record's own entry, not to a copy. If two records carried the
      // same key, the earlier one would hide the later.
      if (entry.*key == wanted) return &entry;
    }
  }
  return nullptr;
}

}  // namespace

void ResetSubsystems() {
  CallEach(&SubsystemRecord::reset);
}

void EndSubsystemWaits() {
  CallEach(&SubsystemRecord::endWaitsAtExit);
}

void CloseSubsystems() {
  CallEach(&SubsystemRecord::closeAtExit);
}

const RequestEntry* FindRequest(int code) {
  return FindEntry(&SubsystemRecord::requests, &RequestEntry::code, code);
}

int LowestFreeIndex(int code) {
  const RequestEntry* entry = FindRequest(code);
  // An unknown code and an entry without a lowestFree function both give -1, so callers need only
  // one test.
  return entry != nullptr && entry->lowestFree != nullptr ? entry->lowestFree() : -1;
}

platform::HWND CurrentTextWindowHandle() {
  for (const SubsystemRecord* record : InstalledSubsystems()) {
    // The first record that has this hook settles the answer: a null from it is returned as it is,
    // and later records are not asked.
    if (record->currentTextWindow != nullptr) return record->currentTextWindow();
  }
  return nullptr;
}

platform::HBITMAP ReadClipboardBitmap() {
  for (const SubsystemRecord* record : InstalledSubsystems()) {
    if (record->readClipboardBitmap != nullptr) return record->readClipboardBitmap();
  }
  return nullptr;
}
