// Where the runtime core reaches into the framework's other subsystems (Text Windows, Image
// Windows, the boxes, point picking). Every such call site is in subsystem_hooks.cpp or in
// execute_request.cpp, so that wiring a subsystem in touches those two files only.
#pragma once

#include <vector>

#include "platform/types.h"
#include "platform/window/window.h"

// Start-up step 4: the other subsystems' tables in their start-up state (image slots unused,
// selection stack 0, Text Windows closed, custom colours 0, last input line empty).
void ResetSubsystemTables();
// Start-up step 12: the bitmap-font text position (TextX, TextLeft, TextY) at 0.
void ResetTextPosition();
// The window procedures of the classes "guv_iw", "guv_twi", "guv_ib" and "guv_bb".
platform::WNDPROC ImageWindowProcedure();
platform::WNDPROC TextWindowProcedure();
platform::WNDPROC InputBoxProcedure();
platform::WNDPROC ButtonBoxProcedure();
// Exit: end a running line input (LineInputWindow = 0) and close every log (CloseAllLogs).
void EndLineInput();
void CloseLogs();
// The right-click menu's conditions.
bool LineInputRunning();
bool PointPickingRunning();
// Whether the by-hand creation commands (paste, Image Window, Text Window, Input Box,
// Button Box, Window Info) can be offered at all.
bool HandCommandsAvailable();
// Carries out one of the by-hand commands 1026, 1027, 1028, 1044, 1045, 1051 on the UI thread.
void RunHandCommand(int id);
// Snap order before the Main Window: image slots in use (slot order), open Text Windows
// (index order), the Input Box, the Button Box.
void ListSubsystemWindowsForSnapping(std::vector<platform::HWND>* windows);
// PumpWorkerMessages offers each message to the Input Box, then to the Button Box
// (IsDialogMessage); true when one of them took it.
bool OfferToDialogBoxes(platform::MSG* msg);
// The pumps leave a typed character in its queue while the Text Windows' line input has no
// room for it.
bool HoldTypedCharacter(const platform::MSG& msg);
// The window of Text Window `index` when it is open, else null (AskOpenTextWindow).
platform::HWND OpenTextWindow(int index);
