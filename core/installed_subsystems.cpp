// The installed subsystem records and the core's walks over them.
#include "core/installed_subsystems.h"

namespace {

// A view, not a copy: the array given to InstallSubsystems must outlive every walk below.
std::span<const SubsystemRecord* const> Installed;

}  // namespace

void InstallSubsystems(std::span<const SubsystemRecord* const> records) {
  Installed = records;
}

std::span<const SubsystemRecord* const> InstalledSubsystems() {
  return Installed;
}

void ListWindowsToSnapTo(std::vector<platform::HWND>* windows) {
  for (const SubsystemRecord* record : Installed) {
    // A record may leave a callback null when it has nothing to contribute; the walks skip it.
    if (record->listWindowsToSnapTo != nullptr) record->listWindowsToSnapTo(windows);
  }
}

bool HeldBySubsystem(const platform::MSG& msg) {
  for (const SubsystemRecord* record : Installed) {
    if (record->holdsMessage != nullptr && record->holdsMessage(msg)) return true;
  }
  return false;
}

// Stops at the first record that takes the message, so later ones do not see it and record order
// sets the priority.
bool OfferDialogMessage(platform::MSG* msg) {
  for (const SubsystemRecord* record : Installed) {
    if (record->offerDialogMessage != nullptr && record->offerDialogMessage(msg)) return true;
  }
  return false;
}

bool LineInputRunning() {
  for (const SubsystemRecord* record : Installed) {
    if (record->lineInputRunning != nullptr && record->lineInputRunning()) return true;
  }
  return false;
}

// When two records share an id, the earlier one wins. The pointer leads to the record's own entry,
// not to a copy.
const ImageCommandEntry* FindImageCommand(int id) {
  for (const SubsystemRecord* record : Installed) {
    for (const ImageCommandEntry& entry : record->imageCommands) {
      if (entry.id == id) return &entry;
    }
  }
  return nullptr;
}
