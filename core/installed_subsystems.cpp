// The installed subsystem records and the core's walks over them.
#include "core/installed_subsystems.h"

namespace {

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
    if (record->listWindowsToSnapTo != nullptr) record->listWindowsToSnapTo(windows);
  }
}

bool OfferDialogMessage(platform::MSG* msg) {
  for (const SubsystemRecord* record : Installed) {
    if (record->offerDialogMessage != nullptr && record->offerDialogMessage(msg)) return true;
  }
  return false;
}
