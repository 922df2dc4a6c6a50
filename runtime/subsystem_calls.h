// The runtime's calls into the framework's subsystems, each a walk over the installed
// subsystem records (core/installed_subsystems.h) in their order.
#pragma once

#include "core/installed_subsystems.h"
#include "core/subsystem_record.h"

// Start-up step 4: every subsystem's tables in their start-up state.
void ResetSubsystems();
// Exit: first end what waits for the user (a running line input), and later, once the worker
// has been asked to stop, close what is open (every log).
void EndSubsystemWaits();
void CloseSubsystems();
// The record entry of a request code; null when no subsystem has one.
const RequestEntry* FindRequest(int code);
// The lowest index request `code` could open now; -1 when none is free or no subsystem says.
int LowestFreeIndex(int code);
// The clipboard's bitmap, which the caller owns; null when there is none.
platform::HBITMAP ReadClipboardBitmap();
// The current Text Window's window while it is open, else null.
platform::HWND CurrentTextWindowHandle();
