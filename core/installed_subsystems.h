// The subsystem records in force. The runtime installs them once, before main runs; the core's
// shared services (snapping, the worker's pump) and the runtime reach the subsystems only
// through them.
#pragma once

#include <span>
#include <vector>

#include "core/subsystem_record.h"
#include "platform/types.h"
#include "platform/window/window.h"

// Records in the subsystems' order. Not thread-safe: called before any thread uses them.
void InstallSubsystems(std::span<const SubsystemRecord* const> records);
std::span<const SubsystemRecord* const> InstalledSubsystems();

// Every record's windows to snap to, in record order.
void ListWindowsToSnapTo(std::vector<platform::HWND>* windows);
// True when a record holds `msg` in its queue.
bool HeldBySubsystem(const platform::MSG& msg);
// Offers `msg` to the records' dialog message filters in order; true when one took it.
bool OfferDialogMessage(platform::MSG* msg);
// True while a record's line input runs.
bool LineInputRunning();
// The first record's Image Window command `id`, or null when none has it.
const ImageCommandEntry* FindImageCommand(int id);
